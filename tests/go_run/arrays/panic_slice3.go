package main

import "fmt"

func main() {
	a := [4]int{1, 2, 3, 4}
	p := &a
	m := 3
	s := p[1:2:m]
	fmt.Println(s, len(s), cap(s))
	m = 5
	fmt.Println(p[1:2:m])
}
