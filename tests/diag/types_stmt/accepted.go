package main

import "fmt"

type S struct {
	x    int
	next *S
}

func pair() (int, bool) {
	return 1, true
}

func none() {
}

func same() (int, bool) {
	return pair()
}

func main() {
	a, b := 1, 2
	a, b = b, a
	c, ok := pair()
	pair()
	none()
	x := 1
	x := "s"
	_ := 5
	var _ = 5
	var y int = y + 1
	3++
	p := new(S)
	p.next = p
	p.next.x = 4
	var q *S
	q = p.next
	var u int
	var w bool
	u, w = pair()
	for i := 0; i < 3; i++ {
		i := "s"
		fmt.Print(i)
	}
	for {
		return
	}
	for c < 10 {
		c++
	}
	if ok {
		y--
	} else if !ok {
		{
			z := 1
			fmt.Print(z)
		}
	} else {
	}
	fmt.Print(a, b, c, x, y, q, u, w)
	return
}
