package main

import "fmt"

type Rec struct {
	name  string
	n     int
	ok    bool
	other *Rec
	note  string
}

func scribble(a int, b int, c int, d int) int {
	w := a + b
	x := c + d
	y := w * x
	z := y - 1
	return z
}

func fresh(k int) {
	var i int
	var b bool
	var s string
	var p *Rec
	fmt.Print(k, ":", i, b, "[", s, "]", p, " ")
	i = k * 11
	b = true
	s = "dirty"
	p = new(Rec)
	fmt.Print(i, b, s, p.n, " ")
}

func main() {
	var i int
	var b bool
	var s string
	var p *Rec
	fmt.Print(i, " ", b, " [", s, "] ", p, "\n")
	fmt.Print(i, b, s, p, "\n")
	r := new(Rec)
	fmt.Print(r, "\n")
	fmt.Print("[", r.name, "][", r.note, "]", r.n, r.ok, r.other, "\n")
	r.note = "set"
	fmt.Print(r, "\n")
	for k := 0; k < 3; k++ {
		var n int
		var t string
		fmt.Print(n, "[", t, "] ")
		n = k + 5
		t = "x"
		fmt.Print(n, t, " ")
	}
	fmt.Print("\n")
	scribble(1, 2, 3, 4)
	fresh(1)
	scribble(5, 6, 7, 8)
	fresh(2)
	fmt.Print("\n")
	var x, y int
	var u, v string
	var c, d *Rec
	fmt.Print(x, y, "[", u, v, "]", c, d, "\n")
	var e, f = 1, "f"
	fmt.Print(e, f, "\n")
	q := new(Rec)
	q.other = new(Rec)
	fmt.Print(q.other, "[", q.other.name, "]", q.other.other, "\n")
}
