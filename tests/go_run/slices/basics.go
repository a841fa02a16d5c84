package main

import "fmt"

type point struct {
	x, y int
}

type ints []int

func (s ints) sum() int {
	t := 0
	for _, v := range s {
		t += v
	}
	return t
}

func (p *point) move(d int) { p.x += d }

var global []string

func fill(s []int, v int) {
	for i := range s {
		s[i] = v
	}
}

func main() {
	// literals, keyed literals, len and cap
	a := []int{1, 2, 3}
	k := []int{2: 5, 7, 0: 9}
	e := []string{}
	fmt.Println(a, len(a), cap(a), k, len(k), cap(k), e, len(e), e == nil)
	// nil slices
	var n []int
	fmt.Println(n, len(n), cap(n), n == nil, nil != n, a == nil)
	n = a[:0]
	fmt.Println(n == nil, len(n), cap(n))
	// make
	m := make([]int, 3)
	mc := make([]string, 2, 10)
	z := make([]bool, 0)
	fmt.Println(m, len(m), cap(m), mc, len(mc), cap(mc), z, z == nil)
	// reads and writes, op=, ++ and --
	m[0] = 4
	m[1] += 10
	m[2]++
	m[0] <<= 2
	m[1]--
	fmt.Println(m, m[0]+m[1]*m[2])
	// elements of every kind
	bs := []byte{'a', 255, 0}
	bs[1]++
	i8 := []int8{127}
	i8[0]++
	u16 := []uint16{65535, 1}
	u16[0] += 2
	rs := []rune{'é', 'x'}
	bl := []bool{true, false}
	bl[1] = !bl[0]
	fmt.Println(bs, i8, u16, rs, bl)
	// structures: fields of elements, addresses of elements, methods
	ps := []point{{1, 2}, {y: 5}}
	ps[1].x = 7
	q := &ps[0]
	q.y = 20
	ps[0].move(3)
	pp := &ps[1].y
	*pp *= 2
	fmt.Println(ps, *q)
	ptrs := []*point{{1, 1}, &point{2, 2}, nil}
	ptrs[0].x = 100
	fmt.Println(ptrs[0].x, ptrs[1].y, ptrs[2] == nil)
	// slices of slices
	grid := [][]int{{1, 2}, {3}, nil}
	grid[2] = append(grid[2], 4, 5)
	grid[0][1] = 20
	fmt.Println(grid, len(grid[2]), [][]string{{"a"}, {}})
	rows := make([][]int, 3)
	for r := range rows {
		rows[r] = make([]int, r+1)
		for c := range rows[r] {
			rows[r][c] = r * c
		}
	}
	fmt.Println(rows)
	// sharing of the backing array
	b := a[1:]
	b[0] = 200
	c := a[:2]
	c = append(c, 300)
	fmt.Println(a, b, c)
	fill(a, 8)
	fmt.Println(a, b, c)
	// named slice types, global slices, slices in structures
	var s ints = []int{1, 2, 3}
	fmt.Println(s.sum(), ints{4, 5}.sum(), s[1:].sum())
	global = append(global, "x", "y")
	global[0] = "w"
	fmt.Println(global, len(global))
	type bag struct {
		name  string
		items []int
	}
	g := bag{"g", []int{1}}
	g.items = append(g.items, 2)
	g.items[0] = 9
	h := g
	h.items[1] = 7
	fmt.Println(g, h, len(g.items))
	bp := &bag{items: []int{3}}
	bp.items[0]++
	fmt.Println(bp.items, *bp)
}
