package main

import "fmt"

// a low bound past the length, without a high bound
func main() {
	s := make([]int, 3, 4)
	fmt.Println(len(s), cap(s))
	i := 4
	fmt.Println(s[i:])
	fmt.Println("not reached")
}
