package main

import "fmt"

// A stack as a linked list; pointers cannot be compared, so the list keeps
// its size.
type Node struct {
	value int
	next  *Node
}

type Stack struct {
	top  *Node
	size int
}

func push(s *Stack, v int) {
	n := new(Node)
	n.value = v
	n.next = s.top
	s.top = n
	s.size++
}

func pop(s *Stack) int {
	v := s.top.value
	s.top = s.top.next
	s.size--
	return v
}

func main() {
	s := new(Stack)
	for i := 1; i <= 5; i++ {
		push(s, i*i)
	}
	fmt.Print(s.size, " values, top ", s.top.value, ", last ", s.top.next.next.next.next, "\n")
	for s.size > 0 {
		fmt.Print(pop(s), " ")
	}
	fmt.Print("\n", s, "\n")
}
