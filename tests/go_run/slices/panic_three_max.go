package main

import "fmt"

// a 3-index slice: the maximum past the capacity
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	k := 5
	fmt.Println(s[0:1:k])
	fmt.Println("not reached")
}
