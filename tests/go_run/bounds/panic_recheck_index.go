package main

import "fmt"

// s[i] twice in straight code with i grown between: the second check stays
func main() {
	s := []int{1, 2, 3}
	i := len(s) - 2
	a := s[i] + s[i-1]
	i += 1
	b := s[i] + s[i-1]
	i++
	fmt.Println(a, b, s[i])
}
