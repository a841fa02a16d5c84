package main

import "fmt"

// Small functions put in place of their calls: results assigned to the
// variable passed as an argument, returns from inside loops, parameters
// changed by the callee, several results, calls nested in arguments.

type P struct {
	x int
}

func abs(x int) int {
	if x < 0 {
		return -x
	}
	return x
}

func firstOver(x int, limit int) int {
	for x < 1000 {
		if x*x > limit {
			return x
		}
		x = x + 3
	}
	return -1
}

func swap(a, b int) (int, int) { return b, a }

func bump(p *P, by int) int {
	p.x = p.x + by
	return p.x
}

func twice(n int) int {
	n = n * 2
	return n
}

func main() {
	x := -5
	x = abs(x)
	fmt.Print(x, "\n")
	x = firstOver(x, 200)
	fmt.Print(x, "\n")
	y := 3
	x, y = swap(x, y)
	fmt.Print(x, y, "\n")
	x, y = swap(y, x)
	fmt.Print(x, y, "\n")
	p := new(P)
	p.x = 1
	p.x = bump(p, p.x) + bump(p, 10)
	fmt.Print(p.x, "\n")
	n := 4
	n = twice(twice(n) + abs(-n))
	fmt.Print(n, "\n")
	m := twice(n)
	fmt.Print(m, n, "\n")
	for i := -3; i <= 3; i++ {
		i := abs(i)
		fmt.Print(i, " ")
	}
	fmt.Print("\n")
}
