package main

import "fmt"

type P struct {
	x    int
	next *P
}

func get(p *P) *P {
	fmt.Print("get ")
	return p
}

func val(n int) int {
	fmt.Print("val ")
	return n
}

func inc(p *P) int {
	p.x++
	return p.x * 10
}

func two() (*P, int) {
	return new(P), 7
}

func main() {
	p := new(P)
	get(p).x = val(3)
	fmt.Print(p.x, "\n")
	get(p).x, p.x = val(4), val(5)
	fmt.Print(p.x, "\n")
	get(p).x++
	fmt.Print(p.x, "\n")

	old := p
	p, p.x = new(P), 8
	fmt.Print(old.x, " ", p.x, "\n")
	q := new(P)
	q.next = new(P)
	first := q.next
	q.next, q.next.x = new(P), 9
	fmt.Print(first.x, " ", q.next.x, "\n")
	r := new(P)
	oldr := r
	r, r.x = two()
	fmt.Print(oldr.x, " ", r.x, "\n")

	c := new(P)
	fmt.Print(c.x, inc(c), c.x, "\n")
	a := c.x + inc(c)
	fmt.Print(a, "\n")
	b := inc(c) + c.x
	fmt.Print(b, "\n")
	d, e := c.x, inc(c)
	fmt.Print(d, e, "\n")
}
