package main

import "fmt"

// A binary search tree of nodes made by &node{}, with methods on pointer
// receivers: insertions of pseudo-random keys, lookups, a sum, a height.
type node struct {
	key         int
	left, right *node
}

type tree struct {
	root *node
	size int
}

func (t *tree) insert(key int) {
	if t.root == nil {
		t.root = &node{key: key}
		t.size++
		return
	}
	n := t.root
	for {
		if key == n.key {
			return
		}
		if key < n.key {
			if n.left == nil {
				n.left = &node{key: key}
				t.size++
				return
			}
			n = n.left
		} else {
			if n.right == nil {
				n.right = &node{key: key}
				t.size++
				return
			}
			n = n.right
		}
	}
}

func (t *tree) contains(key int) bool {
	n := t.root
	for n != nil {
		if key == n.key {
			return true
		}
		if key < n.key {
			n = n.left
		} else {
			n = n.right
		}
	}
	return false
}

func (n *node) sum() int {
	if n == nil {
		return 0
	}
	return n.key + n.left.sum() + n.right.sum()
}

func (n *node) height() int {
	if n == nil {
		return 0
	}
	l, r := n.left.height(), n.right.height()
	if l > r {
		return l + 1
	}
	return r + 1
}

type rng struct{ state uint32 }

func (r *rng) next() int {
	r.state = r.state*1103515245 + 12345
	return int(r.state >> 12 & 0x3ffff)
}

func main() {
	t := &tree{}
	r := rng{42}
	for i := 0; i < 5000; i++ {
		t.insert(r.next())
	}
	found := 0
	for i := 0; i < 5000; i++ {
		if t.contains(r.next()) {
			found++
		}
	}
	fmt.Println("size", t.size, "sum", t.root.sum(), "height", t.root.height(), "found", found)
}
