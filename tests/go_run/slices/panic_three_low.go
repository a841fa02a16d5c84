package main

import "fmt"

// a 3-index slice: the low bound past the high one
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	i := 3
	fmt.Println(s[i:2:3])
	fmt.Println("not reached")
}
