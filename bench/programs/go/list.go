package main

import "fmt"

// A singly linked list: built from pseudo-random values, reversed, sorted
// by a recursive merge sort, checked, summed.
type elem struct {
	v    int
	next *elem
}

func build(n int, seed uint32) *elem {
	var head *elem
	for i := 0; i < n; i++ {
		seed = seed*1664525 + 1013904223
		head = &elem{int(seed >> 12), head}
	}
	return head
}

func reverse(l *elem) *elem {
	var r *elem
	for l != nil {
		next := l.next
		l.next = r
		r = l
		l = next
	}
	return r
}

func split(l *elem) (*elem, *elem) {
	slow, fast := l, l.next
	for fast != nil && fast.next != nil {
		slow = slow.next
		fast = fast.next.next
	}
	second := slow.next
	slow.next = nil
	return l, second
}

func merge(a, b *elem) *elem {
	head := &elem{}
	tail := head
	for a != nil && b != nil {
		if a.v <= b.v {
			tail.next = a
			a = a.next
		} else {
			tail.next = b
			b = b.next
		}
		tail = tail.next
	}
	if a != nil {
		tail.next = a
	} else {
		tail.next = b
	}
	return head.next
}

func sort(l *elem) *elem {
	if l == nil || l.next == nil {
		return l
	}
	a, b := split(l)
	return merge(sort(a), sort(b))
}

func main() {
	l := build(4000, 7)
	l = reverse(l)
	l = sort(l)
	n, sum, ordered := 0, 0, true
	for e := l; e != nil; e = e.next {
		n++
		sum = (sum + e.v) & 0xfffffff
		if e.next != nil && e.next.v < e.v {
			ordered = false
		}
	}
	fmt.Println("elements", n, "ordered", ordered, "sum", sum, "first", l.v)
}
