package main

import "fmt"

type Box struct {
	v    int
	tag  string
	seen bool
}

func tick(n int) int {
	fmt.Print("[", n, "]")
	return n
}

func flag(b bool) bool {
	fmt.Print("<", b, ">")
	return b
}

func word(w string) string {
	fmt.Print("(", w, ")")
	return w
}

func box(v int) *Box {
	fmt.Print("{", v, "}")
	b := new(Box)
	b.v = v
	b.tag = word("t")
	return b
}

func pair(a int) (int, string) {
	fmt.Print("pair ")
	return tick(a), word("w")
}

func main() {
	fmt.Print(tick(1), tick(2), "\n")
	fmt.Print(1, tick(2), "\n")
	fmt.Print(tick(1), "x", tick(2), "\n")
	fmt.Print(flag(true), word("a"), flag(false), "\n")
	fmt.Print("start ", tick(tick(3)+tick(4)), " end\n")
	fmt.Print(box(5), box(6).v, "\n")
	fmt.Print(pair(9))
	fmt.Print("\n")
	fmt.Print(tick(7))
	fmt.Print("\n")
	fmt.Print(word("only"))
	fmt.Print("\n")
	fmt.Print(-tick(8), !flag(true), tick(1) < tick(2), "\n")
}
