package main

import "fmt"

// the loop's bound is another slice's length
func main() {
	a := []int{1, 2, 3}
	b := []int{4, 5}
	for i := 0; i < len(a); i++ {
		fmt.Println(b[i])
	}
}
