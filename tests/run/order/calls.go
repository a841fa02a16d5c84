package main

import "fmt"

type Counter struct {
	n int
}

func f(c *Counter, v int) int {
	c.n++
	fmt.Print("f", v, " ")
	return v * c.n
}

func three(a int, b int, c int) int {
	return a*100 + b*10 + c
}

func two(c *Counter) (int, int) {
	return f(c, 1), f(c, 2)
}

func main() {
	c := new(Counter)
	x := f(c, 1) + f(c, 2)
	fmt.Print("= ", x, "\n")
	y := f(c, 3) - f(c, 4)*f(c, 5)
	fmt.Print("= ", y, "\n")
	z := three(f(c, 1), f(c, 2), f(c, 3))
	fmt.Print("= ", z, "\n")
	a, b := f(c, 6), f(c, 7)
	fmt.Print("= ", a, " ", b, "\n")
	a, b = f(c, 8), a
	fmt.Print("= ", a, " ", b, "\n")
	fmt.Print(f(c, 1) < f(c, 2), "\n")
	w := three(1, f(c, 2), 3) + three(f(c, 4), 5, f(c, 6))
	fmt.Print("= ", w, "\n")
	p, q := two(c)
	fmt.Print("= ", p, " ", q, " ", c.n, "\n")
	c.n = 0
	r := -f(c, 1) + f(c, f(c, 2))
	fmt.Print("= ", r, "\n")
	s := three(three(f(c, 1), 0, 0), f(c, 2), 0)
	fmt.Print("= ", s, "\n")
}
