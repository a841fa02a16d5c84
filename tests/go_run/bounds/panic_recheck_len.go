package main

import "fmt"

// s[i] twice in straight code with s shortened between
func main() {
	s := []int{1, 2, 3}
	i := 2
	a := s[i]
	s[i-1] = a
	s = s[:i]
	fmt.Println(a, s[i-1], s[i])
}
