package main

import "fmt"

// Nil checks that stay: a pointer checked once and set to nil later in the
// loop, a copy of a checked pointer reassigned; and the panic of the last.
type node struct {
	v    int
	next *node
}

func main() {
	var head *node
	for i := 0; i < 4; i++ {
		head = &node{i, head}
	}
	sum := 0
	for n := head; n != nil; n = n.next {
		sum += n.v
		if n.next != nil {
			sum += n.next.v
		}
	}
	fmt.Println(sum)
	p := head
	q := p
	fmt.Println(p.v, q.v)
	for i := 0; i < 5; i++ {
		fmt.Println(i, q.v)
		q = q.next
	}
}
