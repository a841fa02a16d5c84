package main

import "fmt"

// a negative low bound of a string
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	str, i := "abc", -1
	fmt.Println(str[i:])
	fmt.Println("not reached")
}
