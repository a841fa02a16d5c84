package main

import "fmt"

// a negative high bound
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	j := -1
	fmt.Println(s[1:j])
	fmt.Println("not reached")
}
