package main

import "fmt"

// a negative index
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	i := -1
	fmt.Println(s[i])
	fmt.Println("not reached")
}
