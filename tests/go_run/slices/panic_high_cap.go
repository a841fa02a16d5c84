package main

import "fmt"

// a high bound past the capacity
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	j := 5
	fmt.Println(s[:j])
	fmt.Println("not reached")
}
