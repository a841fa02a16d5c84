package main

import "fmt"

// A structure holding, as a value, a type that refers back to it through a
// pointer only, declared in either order.
type S0 struct {
	next *S0
	name string
	down *S1
}

type S1 struct {
	r    rune
	up   S0
	n    int32
}

type A struct{ b *B }

type B struct {
	a A
	n int
}

func main() {
	var s S1
	s.up.down = &S1{r: 5}
	s.up.down.up.name = "inner"
	fmt.Println(s.r, s.up.down.r, s.up.down.up.name, s.n, s.up.next == nil)
	b := B{n: 3}
	b.a.b = &b
	b.a.b.n++
	fmt.Println(b.a.b.n, b.n, b.a.b == &b)
}
