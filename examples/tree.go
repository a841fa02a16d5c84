package main

import "fmt"

// A binary search tree and a linked list, written for kivc. Structures come
// from new(T) and get their fields one by one. Pointers cannot be compared
// (no t != nil), so an empty subtree is a node whose field full is false (a
// sentinel), and the list keeps its length.

type Tree struct {
	full  bool
	key   int
	count int
	left  *Tree
	right *Tree
}

type Node struct {
	value int
	next  *Node
}

type List struct {
	first  *Node
	last   *Node
	length int
}

// insert adds key to t, or counts it once more if it is there already.
func insert(t *Tree, key int) {
	if !t.full {
		t.full = true
		t.key = key
		t.count = 1
		t.left = new(Tree)
		t.right = new(Tree)
	} else if key < t.key {
		insert(t.left, key)
	} else if key > t.key {
		insert(t.right, key)
	} else {
		t.count++
	}
}

func contains(t *Tree, key int) bool {
	for t.full {
		if key == t.key {
			return true
		}
		if key < t.key {
			t = t.left
		} else {
			t = t.right
		}
	}
	return false
}

func add(l *List, v int) {
	n := new(Node)
	n.value = v
	if l.length == 0 {
		l.first = n
	} else {
		l.last.next = n
	}
	l.last = n
	l.length++
}

// flatten adds the keys of t to l in increasing order, each as many times
// as it was inserted.
func flatten(t *Tree, l *List) {
	if !t.full {
		return
	}
	flatten(t.left, l)
	for i := 0; i < t.count; i++ {
		add(l, t.key)
	}
	flatten(t.right, l)
}

func main() {
	t := new(Tree)
	x := 7
	for i := 0; i < 20; i++ {
		insert(t, x)
		x = (x*5 + 3) % 29
	}
	fmt.Print("contains 7: ", contains(t, 7), ", contains 8: ", contains(t, 8), "\n")

	l := new(List)
	flatten(t, l)
	fmt.Print(l.length, " keys:")
	sum := 0
	n := l.first
	for i := 0; i < l.length; i++ {
		fmt.Print(" ", n.value)
		sum = sum + n.value
		n = n.next
	}
	fmt.Print("\nsum ", sum, ", smallest ", l.first.value, ", largest ", l.last.value, "\n")
}
