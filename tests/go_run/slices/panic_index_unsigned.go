package main

import "fmt"

// an unsigned index is written unsigned
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	var u uint = 1 << 31
	fmt.Println(s[u])
	fmt.Println("not reached")
}
