package main

import "fmt"

type Point struct {
	x int
	y int
}

type Rect struct {
	name   string
	lo, hi *Point
	filled bool
	count  int
}

func mk(x int, y int) *Point {
	p := new(Point)
	p.x = x
	p.y = y
	return p
}

func area(r *Rect) int {
	return (r.hi.x - r.lo.x) * (r.hi.y - r.lo.y)
}

func origin() *Point {
	return mk(0, 0)
}

func main() {
	q := new(Point)
	q.y = 7
	q.x = 3
	fmt.Print(q.x, " ", q.y, " ", q, "\n")
	fmt.Print(mk(4, 5).y, " ", mk(4, 5).x, " ", mk(8, 9), "\n")
	r := new(Rect)
	r.lo = mk(1, 2)
	r.hi = mk(6, 10)
	r.name = "box"
	fmt.Print(r.name, " ", area(r), " ", r.hi.y, " ", r.lo.x, "\n")
	r.lo.y = r.lo.y + 1
	r.hi.x--
	r.count++
	r.count++
	r.count--
	fmt.Print(area(r), " ", r.count, " ", r.filled, "\n")
	r.filled = !r.filled
	fmt.Print(r.filled, " ", r.lo, r.hi, "\n")
	var p *Point = origin()
	p.x++
	p.y--
	fmt.Print(p, "\n")
	for i := 0; i < 5; i++ {
		p.x = p.x + i
		p.y++
	}
	fmt.Print(p.x, p.y, "\n")
	s := r
	s.name = "alias"
	fmt.Print(r.name, "\n")
}
