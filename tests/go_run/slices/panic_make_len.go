package main

import "fmt"

// make with a negative length
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	n := -1
	fmt.Println(make([]int, n))
	fmt.Println("not reached")
}
