package main

import "fmt"

// A linked list with a length: built, walked, reversed and filtered.
type Node struct {
	value int
	next  *Node
}

type List struct {
	first  *Node
	length int
}

func push(l *List, v int) {
	n := new(Node)
	n.value = v
	n.next = l.first
	l.first = n
	l.length++
}

func sum(l *List) int {
	s := 0
	n := l.first
	for i := 0; i < l.length; i++ {
		s = s + n.value
		n = n.next
	}
	return s
}

func reverse(l *List) {
	if l.length == 0 {
		return
	}
	prev := l.first
	cur := prev.next
	for i := 1; i < l.length; i++ {
		next := cur.next
		cur.next = prev
		prev = cur
		cur = next
	}
	l.first = prev
}

func evens(l *List) *List {
	r := new(List)
	n := l.first
	for i := 0; i < l.length; i++ {
		if n.value%2 == 0 {
			push(r, n.value)
		}
		n = n.next
	}
	return r
}

func main() {
	l := new(List)
	x := 1
	for i := 0; i < 3000; i++ {
		push(l, x)
		x = (x*37 + 11) % 1009
	}
	fmt.Print("length ", l.length, ", sum ", sum(l), ", first ", l.first.value, "\n")
	for k := 0; k < 5; k++ {
		reverse(l)
	}
	fmt.Print("after reversing: first ", l.first.value, ", sum ", sum(l), "\n")
	e := evens(l)
	fmt.Print("evens ", e.length, ", sum ", sum(e), "\n")
}
