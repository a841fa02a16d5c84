package main

import "fmt"

type Cell struct {
	v    int
	next *Cell
	name string
}

func none() *Cell {
	var c *Cell
	return c
}

func both(k int) (*Cell, *Cell, int) {
	var empty *Cell
	full := new(Cell)
	full.v = k
	return empty, full, k * 2
}

func main() {
	fmt.Print(none(), "\n")
	fmt.Print(both(4))
	fmt.Print("\n")
	a, b, n := both(7)
	fmt.Print(a, b, n, "\n")
	b.next = none()
	b.name = "b"
	fmt.Print(b, b.next, "\n")
	var c *Cell
	c = none()
	d := c
	fmt.Print(c, d, nil, "\n")
	e := new(Cell)
	e.next = d
	e.v = -1
	fmt.Print(e, " ", e.next, " ", e.name, "|\n")
	fmt.Print(nil)
	fmt.Print("\n")
}
