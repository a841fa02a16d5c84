package main

import "fmt"

// a write past the length inside a range
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	for i := range s {
		s[i+1] = i
	}
	fmt.Println("not reached")
}
