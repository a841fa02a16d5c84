package main

import "fmt"

type Cell struct {
	v     int
	count int
	next  *Cell
}

func trace(tag string, v int) int {
	fmt.Print(tag)
	return v
}

func yes(tag string) bool {
	fmt.Print(tag)
	return true
}

func no(tag string) bool {
	fmt.Print(tag)
	return false
}

func three(a int, b int, c int) int {
	return a*100 + b*10 + c
}

// Calls run left to right; && and || stop early when their right side calls
// or reads a field.
func main() {
	x := trace("a", 1) - trace("b", 2)
	fmt.Print(" ", x, "\n")
	y := three(trace("c", 1), trace("d", 2), trace("e", 3))
	fmt.Print(" ", y, "\n")
	p, q := trace("f", 5), trace("g", 6)
	fmt.Print(" ", p, q, "\n")
	p, q = q, p
	fmt.Print(p, q, "\n")
	z := trace("h", 1) + trace("i", 2)*trace("j", 3)
	fmt.Print(" ", z, "\n")
	if no("k") && yes("l") {
		fmt.Print("wrong")
	}
	if yes("m") || no("n") {
		fmt.Print(" or\n")
	}
	var c *Cell
	ok := false
	if ok && c.v > 0 {
		fmt.Print("wrong")
	}
	if !ok || c.v > 0 {
		fmt.Print("guarded\n")
	}
	c = new(Cell)
	c.next = new(Cell)
	c.count++
	c.count++
	c.next.count--
	c.next.v = -2147483648
	fmt.Print(c.count, " ", c.next.count, " ", c.next.v, "\n")
	m := -2147483648
	m++
	fmt.Print(m, " ", -2147483647-1, "\n")
	fmt.Print(yes("o") && no("p") || yes("q"), "\n")
}
