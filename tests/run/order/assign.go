package main

import "fmt"

type Pair struct {
	x int
	y int
}

func next(n int) int {
	fmt.Print("next", n, " ")
	return n + 1
}

func main() {
	a, b, c := 1, 2, 3
	a, b, c = b, c, a
	fmt.Print(a, b, c, "\n")
	p := new(Pair)
	p.x, p.y = 10, 20
	p.x, p.y = p.y, p.x
	fmt.Print(p, "\n")
	a, p.x = p.x, a
	fmt.Print(a, " ", p.x, "\n")
	q := new(Pair)
	q.x, a, q.y = next(a), next(q.x), next(p.y)
	fmt.Print("\n", q, a, "\n")
	b, c = c+b, b-c
	fmt.Print(b, c, "\n")
	i, j := 0, 5
	for i < j {
		i, j = i+1, j-1
	}
	fmt.Print(i, j, "\n")
	x, y := next(1), next(2)
	x, y = next(y), next(x)
	fmt.Print("\n", x, y, "\n")
}
