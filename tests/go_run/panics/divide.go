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

type State int

const (
	Idle State = iota
	Running
	Done
)

var total = compute()

func compute() int { return 42 }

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
	fmt.Println(np == nil, Running, total)
	x := 5
	px := &x
	*px = 7
	fmt.Println(x, *px)
	a, b := 7, 0
	fmt.Println(a / b)
}
