package main

import "fmt"

type S struct {
	x int
}

func f(a int, b bool, c int, d *S, e int, g int, h int, i int) int {
	if b {
	}
	for c < 0 {
	}
	d.x = 1
	e++
	fmt.Print(g)
	f(h, true, 1, d, 1, 1, 1, 1)
	i
	return a
}

func main() {
	fmt.Print(f(1, true, 1, new(S), 1, 1, 1, 1))
}
