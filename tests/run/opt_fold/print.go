package main

import "fmt"

// Printing: constant operands merged, bools, strings with escapes, nil, and
// structures (pointer fields only when nil).

type S struct {
	i    int
	b    bool
	s    string
	next *S
}

func t(v bool) bool { return v }

// parameters printed straight from their argument registers
func show(b bool, c bool, n int, s string) {
	fmt.Print(b, c, n, s, "\n")
}

func main() {
	fmt.Print(1, 2, "a", 3, true, false, nil, "\n")
	fmt.Print("\t\"q\"\\", 65-65, "\n")
	fmt.Print(t(true), t(false), !t(true), "\n")
	show(false, true, 3, "s")
	show(true, false, -3, "")
	p := new(S)
	fmt.Print(p, "\n")
	p.i = -5
	p.b = true
	p.s = "str"
	fmt.Print(p, " ", p.i, p.b, p.s, "\n")
	var q *S
	fmt.Print(q, p.next, "\n")
	fmt.Print()
	fmt.Print("")
	var s string
	fmt.Print(s, "|", s, "|\n")
	fmt.Print(5, -5, 0, "\n")
	fmt.Print("caf\xc3\xa9 \u00e9\n")
}
