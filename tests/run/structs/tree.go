package main

import "fmt"

type Tree struct {
	key      int
	count    int
	hasLeft  bool
	hasRight bool
	left     *Tree
	right    *Tree
}

func leaf(k int) *Tree {
	t := new(Tree)
	t.key = k
	t.count = 1
	return t
}

func insert(t *Tree, k int) {
	if k == t.key {
		t.count++
	} else if k < t.key {
		if t.hasLeft {
			insert(t.left, k)
		} else {
			t.left = leaf(k)
			t.hasLeft = true
		}
	} else {
		if t.hasRight {
			insert(t.right, k)
		} else {
			t.right = leaf(k)
			t.hasRight = true
		}
	}
}

func inorder(t *Tree) {
	if t.hasLeft {
		inorder(t.left)
	}
	fmt.Print(t.key)
	if t.count > 1 {
		fmt.Print("x", t.count)
	}
	fmt.Print(" ")
	if t.hasRight {
		inorder(t.right)
	}
}

func height(t *Tree) int {
	l, r := 0, 0
	if t.hasLeft {
		l = height(t.left)
	}
	if t.hasRight {
		r = height(t.right)
	}
	if l > r {
		return l + 1
	}
	return r + 1
}

func stats(t *Tree) (int, int, int) {
	n, lo, hi := 1, t.key, t.key
	if t.hasLeft {
		ln, llo, lhi := stats(t.left)
		n = n + ln
		lo = llo
		if lhi > hi {
			hi = lhi
		}
	}
	if t.hasRight {
		rn, rlo, rhi := stats(t.right)
		n = n + rn
		hi = rhi
		if rlo < lo {
			lo = rlo
		}
	}
	return n, lo, hi
}

func main() {
	root := leaf(50)
	seed := 7
	for i := 0; i < 40; i++ {
		seed = (seed*1103 + 12345) % 10007
		insert(root, seed%100)
	}
	inorder(root)
	fmt.Print("\nheight ", height(root), "\n")
	fmt.Print(stats(root))
	fmt.Print("\n")
	fmt.Print(leaf(3), "\n")
}
