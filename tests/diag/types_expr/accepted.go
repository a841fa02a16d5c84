package main

import "fmt"

type S struct {
	x    int
	next *S
}

func h() {
}

func two() (int, int) {
	return 1, 2
}

func main() {
	b := true && 1 < 2
	c := 3 == 3
	d := 1 != 2 || !b
	n := -2147483648 + 2147483647 - 7*3/2%5
	x := h() + 1
	p := new(S)
	p.next = p
	q := p.next.next
	fmt.Print(two())
	fmt.Print(h())
	fmt.Print(nil)
	fmt.Print(1, "a", true)
	fmt.Print()
	fmt.Print(b, c, d, n, x, q.x)
}
