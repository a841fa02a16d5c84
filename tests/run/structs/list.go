package main

import "fmt"

type Node struct {
	value int
	next  *Node
}

type List struct {
	head  *Node
	size  int
	label string
}

func push(l *List, v int) {
	n := new(Node)
	n.value = v
	n.next = l.head
	l.head = n
	l.size++
}

func pop(l *List) int {
	v := l.head.value
	l.head = l.head.next
	l.size--
	return v
}

func sum(l *List) int {
	total := 0
	cur := l.head
	for i := 0; i < l.size; i++ {
		total = total + cur.value
		cur = cur.next
	}
	return total
}

func nth(l *List, k int) int {
	cur := l.head
	for k > 0 {
		cur = cur.next
		k--
	}
	return cur.value
}

func reverse(l *List) {
	r := new(List)
	for l.size > 0 {
		push(r, pop(l))
	}
	l.head = r.head
	l.size = r.size
}

func show(l *List) {
	fmt.Print(l.label, ":")
	cur := l.head
	for i := 0; i < l.size; i++ {
		fmt.Print(" ", cur.value)
		cur = cur.next
	}
	fmt.Print("\n")
}

func main() {
	l := new(List)
	l.label = "stack"
	for i := 1; i <= 6; i++ {
		push(l, i*i)
	}
	show(l)
	fmt.Print("sum ", sum(l), " nth2 ", nth(l, 2), "\n")
	fmt.Print("pop ", pop(l), " ", pop(l), "\n")
	show(l)
	reverse(l)
	show(l)
	fmt.Print(l.head.next.value, " ", l.head.next.next.value, "\n")
	l.head.next.value = 99
	l.head.next.next.value++
	show(l)
	empty := new(List)
	fmt.Print(empty, " ", empty.head, "\n")
}
