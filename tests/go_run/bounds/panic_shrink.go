package main

import "fmt"

// s shrinks in the body before s[i]: the check stays
func main() {
	s := []int{1, 2, 3}
	for i := 0; i < len(s); i++ {
		s = s[:i]
		fmt.Println(s[i])
	}
}
