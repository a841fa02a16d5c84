package main

import "fmt"

// A binary search tree with sentinel leaves: insertions, a sum, a height
// and lookups.
type Tree struct {
	full  bool
	key   int
	left  *Tree
	right *Tree
}

func insert(t *Tree, key int) {
	for t.full {
		if key < t.key {
			t = t.left
		} else {
			t = t.right
		}
	}
	t.full = true
	t.key = key
	t.left = new(Tree)
	t.right = new(Tree)
}

func sum(t *Tree) int {
	if !t.full {
		return 0
	}
	return t.key + sum(t.left) + sum(t.right)
}

func height(t *Tree) int {
	if !t.full {
		return 0
	}
	l := height(t.left)
	r := height(t.right)
	if l > r {
		return l + 1
	}
	return r + 1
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

func main() {
	t := new(Tree)
	x := 12345
	for i := 0; i < 2000; i++ {
		insert(t, x%10007)
		x = (x*1103 + 12345) % 65536
	}
	fmt.Print("sum ", sum(t), ", height ", height(t), "\n")
	found := 0
	for k := 0; k < 2000; k++ {
		if contains(t, k*5) {
			found++
		}
	}
	fmt.Print("found ", found, " of 2000 multiples of 5\n")
}
