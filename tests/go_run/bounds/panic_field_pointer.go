package main

import "fmt"

type box struct{ s []int }

// the slice is a field, cleared through a pointer in the body
func main() {
	b := box{[]int{1, 2, 3}}
	p := &b
	for i := 0; i < len(b.s); i++ {
		p.s = p.s[:i]
		fmt.Println(b.s[i])
	}
}
