package main

import "fmt"

// Field reads next to calls that change the field: Go makes the calls
// first, then reads, in sums, arguments, assignments and returns.

type T struct{ v int }

func bump(p *T) int {
	p.v = p.v + 10
	return 1
}

func add(a int, b int) int { return a*100 + b }

func main() {
	p := new(T)
	x := bump(p) + p.v
	fmt.Print(x, "\n")
	fmt.Print(add(bump(p), p.v), "\n")
	y, z := bump(p), p.v
	fmt.Print(y, z, "\n")
	w := p.v*1000 + bump(p)*100 + p.v
	fmt.Print(w, "\n")
	fmt.Print(bump(p), p.v, "\n")
	q := 5
	r := q + add(q, bump(p))
	fmt.Print(r, "\n")
	last()
}

func both(p *T) (int, int) {
	return p.v, bump(p)
}

func last() {
	p := new(T)
	a, b := both(p)
	fmt.Print(a, " ", b, "\n")
}
