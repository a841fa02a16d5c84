package main

import "fmt"

type Node struct {
	val   int
	name  string
	ok    bool
	next  *Node
	label string
}

type Empty struct {
}

func two() (int, string) {
	return 4, "four"
}

func three() (int, bool, int) {
	return 1, true, 3
}

func shout(s string) string {
	fmt.Print("[", s, "]")
	return s
}

func id(n int) int {
	fmt.Print("<", n, ">")
	return n
}

func nothing() {
}

// Operands printed by their static types, with blanks between non-strings.
func main() {
	b := true
	s := "str"
	n := 42
	fmt.Print(b, s, n, "\n")
	fmt.Print(n, n, b, b, "\n")
	fmt.Print(1 < 2, 3 == 4, !b, "\n")
	fmt.Print(1, 2, "x", 3, 4, "\n")
	fmt.Print(s, s, "\n")
	var p *Node
	fmt.Print(p, "\n")
	fmt.Print(nil, 1, nil, "\n")
	p = new(Node)
	fmt.Print(p, "\n")
	p.val = -5
	p.name = "first"
	p.ok = true
	fmt.Print(p, " ", p.next, "\n")
	fmt.Print(p, p, "\n")
	e := new(Empty)
	fmt.Print(e, "\n")
	fmt.Print(two())
	fmt.Print("\n")
	fmt.Print(three())
	fmt.Print("\n")
	nothing()
	fmt.Print(id(1), id(2), "\n")
	fmt.Print(shout("a"), shout("b"), "\n")
	fmt.Print("start ", id(3), " end\n")
	fmt.Print()
	fmt.Print(true, "\n")
}
