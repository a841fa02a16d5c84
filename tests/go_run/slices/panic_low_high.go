package main

import "fmt"

// a low bound past the high one
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	i, j := 3, 2
	fmt.Println(s[i:j])
	fmt.Println("not reached")
}
