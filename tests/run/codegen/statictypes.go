package main

import "fmt"

type P struct {
	x    int
	y    int
	next *P
}

func mk(x int, y int) *P {
	p := new(P)
	p.x = x
	p.y = y
	return p
}

// Field offsets through variables declared with :=, results of calls and
// chains of fields.
func main() {
	q := new(P)
	q.y = 7
	q.x = 3
	fmt.Print(q.x, " ", q.y, "\n")
	fmt.Print(mk(1, 2).y, " ", mk(5, 6).x, "\n")
	q.next = mk(10, 20)
	q.next.next = mk(30, 40)
	fmt.Print(q.next.y, " ", q.next.next.y, " ", q.next.next.x, "\n")
	r := q.next
	r.y = r.y + 1
	fmt.Print(q.next.y, "\n")
	var s = mk(8, 9)
	fmt.Print(s.y, "\n")
	a, b := mk(1, 11), mk(2, 22)
	fmt.Print(a.y, " ", b.y, "\n")
}
