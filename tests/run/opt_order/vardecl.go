package main

import "fmt"

// `var` with several values gives the names their values one after the
// other (each value's calls, then its reads), while `:=` and `=` make every
// call of the statement first. (vardecl.args: -O. The default generator
// treats `var` like `:=`.)

type N struct {
	tag string
	v   int
}

func f(n *N) int {
	n.tag = "+"
	n.v++
	return n.v * 10
}

func main() {
	n := new(N)
	n.tag = "-"
	var a, b, c = n.tag, f(n), n.tag
	fmt.Print(a, b, c, "\n")
	n.tag = "-"
	x, y, z := n.tag, f(n), n.tag
	fmt.Print(x, y, z, "\n")
	var g, h int = n.v + f(n), n.v
	fmt.Print(g, h, "\n")
	var i, j, k = n.v, f(n) + n.v, f(n)
	fmt.Print(i, j, k, "\n")
	var l, m = f(n), n.v
	fmt.Print(l, m, n.v, "\n")
	n.tag = "-"
	var p, q, r string = n.tag, n.tag, n.tag
	var s, t int = n.v, f(n)
	fmt.Print(p, q, r, s, t, n.tag, "\n")
	i, j, k = n.v, f(n)+n.v, f(n)
	fmt.Print(i, j, k, "\n")
}
