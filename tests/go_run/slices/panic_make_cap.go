package main

import "fmt"

// make with a length past the capacity
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	n := 5
	fmt.Println(make([]string, n, 2))
	fmt.Println("not reached")
}
