package main

import "fmt"

// Go evaluates the pointers of field targets before the values and assigns
// afterwards, left to right.

type T struct{ x int }

func mk(tag string) *T {
	fmt.Print(tag)
	return new(T)
}

func val(tag string) int {
	fmt.Print(tag)
	return 1
}

func main() {
	p := new(T)
	q := new(T)
	p, p.x = q, 5
	fmt.Print(p.x, q.x, "\n")
	mk("lhs").x = val("rhs")
	fmt.Print("\n")
	later()
}

type L struct {
	v    int
	next *L
}

func two() (*L, int) {
	return new(L), 7
}

func later() {
	a := new(L)
	a.next = new(L)
	b := new(L)
	a.next, a.next.v = b, 9
	fmt.Print(a.next.v, b.v, "\n")
	c := new(L)
	old := c
	c, c.v = two()
	fmt.Print(c.v, old.v, "\n")
}
