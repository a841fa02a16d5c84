package main

import "fmt"

var g = []int{1, 2, 3}

func drop() { g = g[:0] }

// a package variable, shortened by a call in the body
func main() {
	for i := 0; i < len(g); i++ {
		drop()
		fmt.Println(g[i])
	}
}
