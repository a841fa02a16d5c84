package main

import "fmt"

// a negative low bound
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	i := -2
	fmt.Println(s[i:2])
	fmt.Println("not reached")
}
