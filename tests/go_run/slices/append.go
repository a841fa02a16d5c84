package main

import "fmt"

type small struct {
	a byte
	b int16
}

type wide struct {
	a byte
	b int
	c byte
}

type three struct {
	a, b, c byte
}

type empty struct{}

// The capacities append gives, for element sizes 1, 2, 3, 4, 8, 12, 6 and 0.
func main() {
	var bs []byte
	var hs []int16
	var ts []three
	var is []int
	var ss []string
	var xs [][]int
	var sm []small
	var ws []wide
	var es []empty
	for i := 0; i < 1200; i++ {
		c1, c2, c3, c4, c5, c6, c7, c8, c9 := cap(bs), cap(hs), cap(ts), cap(is), cap(ss), cap(xs), cap(sm), cap(ws), cap(es)
		bs = append(bs, byte(i))
		hs = append(hs, int16(i))
		ts = append(ts, three{})
		is = append(is, i)
		ss = append(ss, "s")
		xs = append(xs, nil)
		sm = append(sm, small{})
		ws = append(ws, wide{})
		es = append(es, empty{})
		if c1 != cap(bs) || c2 != cap(hs) || c3 != cap(ts) || c4 != cap(is) || c5 != cap(ss) || c6 != cap(xs) ||
			c7 != cap(sm) || c8 != cap(ws) || (c9 != cap(es)) != (cap(es) == len(es)) {
			fmt.Println(i, cap(bs), cap(hs), cap(ts), cap(is), cap(ss), cap(xs), cap(sm), cap(ws))
		}
	}
	fmt.Println(bs[1199], hs[1199], is[1199], len(ss), len(es))
	// several values at once; a slice spread; the capacity the length needs
	a := append([]int{1, 2, 3}, 4, 5, 6, 7)
	fmt.Println(a, len(a), cap(a))
	b := append(a[:2], a[5:]...)
	fmt.Println(a, b, len(b), cap(b))
	c := append([]int(nil), make([]int, 13)...)
	fmt.Println(len(c), cap(c))
	d := append(make([]int, 300), make([]int, 1)...)
	fmt.Println(len(d), cap(d))
	big := make([]int, 9000)
	big = append(big, 1)
	fmt.Println(len(big), cap(big))
	// strings into bytes
	var w []byte
	w = append(w, "hello"...)
	w = append(w, ' ')
	w = append(w, "wörld"...)
	fmt.Println(string(w), len(w), cap(w))
	// in place while there is room: the appends alias
	base := make([]int, 3, 10)
	x := append(base, 1)
	y := append(base, 2)
	fmt.Println(x, y, len(base), cap(x))
	full := []int{1, 2}
	p := append(full, 3)
	q := append(full, 4)
	p[0] = 100
	fmt.Println(full, p, q)
	// append of nothing, to itself
	same := append(full)
	self := append(full, full...)
	self = append(self, self...)
	fmt.Println(same, self, len(self), cap(self))
	// structures and slices as elements
	type pair struct {
		k string
		v []int
	}
	var prs []pair
	prs = append(prs, pair{"a", []int{1}}, pair{k: "b"})
	prs[1].v = append(prs[1].v, 2, 3)
	fmt.Println(prs, len(prs), cap(prs))
}
