package main

import "fmt"

// Calls that change the heap beside reads of the same fields: Go makes the
// calls of a statement first, left to right, then reads the other operands.
// (effects.args: -O. The default generator reads c.n between the two calls
// of `inc(c) - c.n + inc(c)`.)

type C struct {
	n    int
	next *C
}

func inc(c *C) int {
	c.n = c.n + 10
	return c.n
}

func say(s string, v bool) bool {
	fmt.Print(s)
	return v
}

func relink(c *C, d *C) *C {
	c.next = d
	return d
}

func pair(c *C) (int, int) {
	c.n++
	return c.n, c.n * 2
}

func main() {
	c := new(C)
	c.n = 1
	x := c.n + inc(c)
	fmt.Print(x, "\n")
	y := inc(c) - c.n + inc(c)
	fmt.Print(y, " ", c.n, "\n")
	fmt.Print(c.n, inc(c), c.n, "\n")
	z := (c.n + 1) * (inc(c) + c.n)
	fmt.Print(z, "\n")
	// short circuit with effects
	if say("a", false) && say("b", true) {
		fmt.Print("no")
	}
	if say("c", true) || say("d", true) {
		fmt.Print("|")
	}
	b := say("e", true) && say("f", false) || say("g", true)
	fmt.Print(" ", b, "\n")
	b = !say("h", false) && (say("i", false) || say("j", true))
	fmt.Print(" ", b, "\n")
	// targets and values
	d := new(C)
	d.n = 100
	c.next = d
	p := c
	p, p.n = d, 5
	fmt.Print(c.n, d.n, p.n, "\n")
	p.n, p = 7, c
	fmt.Print(c.n, d.n, p.n, "\n")
	u, v := c.n, d.n
	u, v = v, u
	fmt.Print(u, v, "\n")
	c.n, c.next.n = c.next.n, c.n
	fmt.Print(c.n, d.n, "\n")
	c.next.n = inc(c.next) + c.next.n
	fmt.Print(d.n, "\n")
	relink(c, c).n = 3
	fmt.Print(c.n, c.next.n, "\n")
	e := new(C)
	e.n = 40
	c.next = d
	c.next.n = relink(c, e).n + c.next.n
	fmt.Print(c.next.n, d.n, e.n, "\n")
	e.n, u = pair(e)
	fmt.Print(e.n, u, "\n")
	k := 0
	k, e.n = pair(e)
	fmt.Print(k, e.n, "\n")
	fmt.Print(pair(e))
	fmt.Print(" ", e.n, "\n")
	i := 0
	i++
	j := i
	i, j = j+1, i+2
	fmt.Print(i, j, "\n")
}
