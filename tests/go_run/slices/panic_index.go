package main

import "fmt"

// an index past the length
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	i := 5
	s[i] = 1
	fmt.Println("not reached")
}
