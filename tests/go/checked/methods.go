package main

import "fmt"

type Celsius int
type Name string

type Vec struct {
	X, Y int
}

type Body struct {
	Pos, Vel Vec
	Mass     int
	Tag      Name
}

func (v Vec) Add(w Vec) Vec { return Vec{v.X + w.X, v.Y + w.Y} }

func (v Vec) Dot(w Vec) int { return v.X*w.X + v.Y*w.Y }

func (v *Vec) Scale(k int) *Vec {
	v.X *= k
	v.Y *= k
	return v
}

func (b *Body) Step() {
	b.Pos = b.Pos.Add(b.Vel)
}

func (b Body) Energy() (e int) {
	e = b.Mass * b.Vel.Dot(b.Vel) / 2
	return
}

func (c Celsius) Warmer(d Celsius) bool { return c > d }

func (n Name) Greet() string { return "hello " + string(n) }

func minmax(a, b, c int) (lo, hi int) {
	lo, hi = a, a
	if b < lo {
		lo = b
	}
	if c < lo {
		lo = c
	}
	if b > hi {
		hi = b
	}
	if c > hi {
		hi = c
	}
	return
}

func swap(a, b string) (string, string) { return b, a }

func pair() (int, bool) { return 4, true }

func newBody(tag Name) *Body {
	return &Body{Vec{0, 0}, Vec{1, 2}, 3, tag}
}

func main() {
	b := newBody("probe")
	b.Step()
	b.Step()
	b.Vel.Scale(2).Scale(3)
	fmt.Println(b.Pos, b.Vel, b.Energy(), b.Tag.Greet())
	v := Vec{1, 1}
	v.Scale(5)
	p := &v
	fmt.Println(p.Add(Vec{1, 0}), (*p).Dot(v), v == *p)
	var t Celsius = 21
	fmt.Println(t.Warmer(20), Celsius(3).Warmer(t))
	lo, hi := minmax(5, -2, 9)
	s1, s2 := swap("a", "b")
	n, ok := pair()
	_, ok2 := pair()
	fmt.Println(lo, hi, s1, s2, n, ok, ok2)
	var other Body
	other = *b
	other.Mass = 1
	fmt.Println(other.Mass != b.Mass, other.Pos == b.Pos)
}
