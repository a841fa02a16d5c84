package main

import "fmt"

// a 3-index slice: the high bound past the maximum
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	j := 4
	fmt.Println(s[:j:3])
	fmt.Println("not reached")
}
