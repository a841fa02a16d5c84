package main

import "fmt"

type S struct {
	n    int
	next *S
}

type T struct {
	a, b string
	n, m int
}

// An assignment reads all of its right side, and the pointers of its left
// side, before it writes anything.
func main() {
	p := &S{n: 1}
	q := &S{n: 2}
	p, p.next = q, p
	fmt.Println(p.n, p.next == nil, q.next == nil)
	a := &S{n: 5}
	a.next = a
	a, a.n = a.next, 7
	fmt.Println(a.n)
	r := new(S)
	r, r.next = r.next, r
	fmt.Println(r == nil)

	v := T{a: "x", n: 4}
	v = T{b: v.a, m: v.n}
	fmt.Println(v)
	w := T{"p", "q", 1, 2}
	w = T{w.b, w.a, w.m, w.n}
	fmt.Println(w)
	w.a, w.b = w.b, w.a
	fmt.Println(w)
}
