package main

import "fmt"

// Operands that read a field changed by a call in the same expression, as
// Go orders them: calls first.

type T struct{ v int }

func bump(p *T) int {
	p.v = p.v + 10
	return 1
}

func add(a int, b int) int { return a*100 + b }

func main() {
	p := new(T)
	fmt.Print(p.v, bump(p), "\n")
	x := p.v + bump(p)
	fmt.Print(x, "\n")
	fmt.Print(add(p.v, bump(p)), "\n")
	y, z := p.v, bump(p)
	fmt.Print(y, z, "\n")
	more()
}

func more() {
	p := new(T)
	fmt.Print(p.v, bump(p), p.v, bump(p), p.v+bump(p), "\n")
}
