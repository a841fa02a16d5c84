package main

import "fmt"

type Point struct {
	X, Y int
}

type Counter struct {
	n    int
	name string
}

func (c *Counter) Inc() { c.n++ }

func (c Counter) Get() int { return c.n }

func (p Point) Add(q Point) Point { return Point{p.X + q.X, p.Y + q.Y} }

func (p *Point) Scale(k int) {
	p.X *= k
	p.Y *= k
}

type Line struct {
	A, B Point
	Name string
}

func swap(p Point) Point {
	p.X, p.Y = p.Y, p.X
	return p
}

func main() {
	p := Point{1, 2}
	q := Point{X: 10}
	r := p.Add(q)
	fmt.Println(r, r.X, p == q, p == Point{1, 2})
	c := Counter{name: "c"}
	c.Inc()
	c.Inc()
	fmt.Println(c.Get(), c.n, c.name)
	pc := &Counter{}
	pc.Inc()
	fmt.Println(pc.Get(), pc)
	var np *Point
	fmt.Println(np == nil, np)
	r.Scale(3)
	fmt.Println(r)
	l := Line{Point{1, 2}, Point{3, 4}, "diag"}
	m := l
	m.A.X = 100
	fmt.Println(l, m, l.B.Y)
	fmt.Println(swap(p), p)
	pp := &p
	pp.X = 9
	fmt.Println(p, *pp)
	x := 5
	px := &x
	*px = 7
	fmt.Println(x, *px)
	n := new(Point)
	n.Y = 4
	fmt.Println(n, *n)
}
