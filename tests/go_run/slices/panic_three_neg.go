package main

import "fmt"

// a 3-index slice: a negative low bound
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	i := -1
	fmt.Println(s[i:2:3])
	fmt.Println("not reached")
}
