package main

import "fmt"

// an index past the length but within the capacity
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	t := s[:3]
	i := 3
	t[i]++
	fmt.Println("not reached")
}
