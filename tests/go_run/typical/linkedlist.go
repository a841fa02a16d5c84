package main

import "fmt"

type Node struct {
	Val  int
	Next *Node
}

type List struct {
	Head *Node
	Len  int
}

func (l *List) PushFront(v int) {
	l.Head = &Node{v, l.Head}
	l.Len++
}

func (l *List) Reverse() {
	var prev *Node
	for cur := l.Head; cur != nil; {
		next := cur.Next
		cur.Next = prev
		prev, cur = cur, next
	}
	l.Head = prev
}

func (l *List) Values() []int {
	var out []int
	for n := l.Head; n != nil; n = n.Next {
		out = append(out, n.Val)
	}
	return out
}

func main() {
	var l List
	for i := 1; i <= 6; i++ {
		l.PushFront(i * 10)
	}
	fmt.Println(l.Values(), l.Len)
	l.Reverse()
	fmt.Println(l.Values())
}
