package main

import "fmt"

// make with a negative capacity
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	n := -3
	fmt.Println(make([]byte, 0, n))
	fmt.Println("not reached")
}
