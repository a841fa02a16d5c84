package main

import "fmt"

// an index into a nil slice
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	var n []string
	fmt.Println(n[0])
	fmt.Println("not reached")
}
