package main

import "fmt"

func quot(a, b int) int { return a / b }
func at(s []int, i int) int { return s[i] }

// a panic inside a function of one return, after the output before it
func main() {
	fmt.Println(quot(9, 3), at([]int{1, 2}, 1))
	fmt.Println(at([]int{1, 2}, quot(6, 3)))
}
