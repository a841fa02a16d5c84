package main

import "fmt"

// s assigned by a parallel assignment in the body
func main() {
	s := []int{1, 2, 3}
	x := 0
	for i := 0; i < len(s); i++ {
		s, x = s[:i], x+1
		fmt.Println(s[i], x)
	}
}
