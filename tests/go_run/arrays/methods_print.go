package main

import "fmt"

type Grid [3][3]int

func (g Grid) Sum() int {
	t := 0
	for _, r := range g {
		for _, v := range r {
			t += v
		}
	}
	return t
}

func (g *Grid) Set(i, j, v int) { g[i][j] = v }

type S struct {
	a   [2]string
	n   int
	arr [2][2]bool
}

var global [4]int
var gs = [3]string{"x", "y", "z"}

func swap(p *[2]int) { p[0], p[1] = p[1], p[0] }

func two() ([2]int, int) { return [2]int{7, 8}, 9 }

var calls int

func f() [3]int {
	calls++
	return [3]int{calls, 2, 3}
}

func main() {
	var g Grid
	g.Set(1, 1, 5)
	g.Set(2, 0, 4)
	fmt.Println(g, g.Sum())
	g2 := g
	g2.Set(0, 0, 1)
	fmt.Println(g == g2, g2.Sum(), g.Sum())
	s := S{n: 3}
	s.a[1] = "hi"
	s.arr[1][0] = true
	t := s
	t.a[0] = "t"
	fmt.Println(s, t, s == t)
	fmt.Printf("%v|%+v\n", s, t)
	global[2] = 4
	fmt.Println(global, gs, gs[1])
	p := [2]int{1, 2}
	swap(&p)
	fmt.Println(p)
	a, n := two()
	fmt.Println(a, n)
	l := len(f())
	fmt.Println(l, calls)
	fmt.Println(f()[0])
	fmt.Println(calls)
	for i := range f() {
		_ = i
	}
	fmt.Println(calls)
	const k = 4
	var z [k * 2]uint8
	z[7] = 255
	z[7]++
	fmt.Println(z, len(z))
	switch p {
	case [2]int{1, 2}:
		fmt.Println("12")
	case [2]int{2, 1}:
		fmt.Println("21")
	}
	ss := [3]string{"a", "b", "c"}
	tt := ss
	tt[2] = "c"
	fmt.Println(ss == tt, ss != tt)
	tt[2] = "d"
	fmt.Println(ss == tt, ss != tt)
	var e [0]int
	fmt.Println(e, len(e), e == [0]int{})
	ptrs := [2]*int{}
	x := 5
	ptrs[1] = &x
	fmt.Println(ptrs[0] == nil, *ptrs[1])
	nested := [2][]string{{"a"}, nil}
	fmt.Println(nested, len(nested[1]))
	var pa *[3]int
	fmt.Println(len(pa), pa == nil)
	for i := range pa {
		fmt.Print(i)
	}
	fmt.Println()
	fmt.Printf("%d %x %v %T %T\n", [3]int{10, 11, 12}, [2]int{255, 16}, &p, p, &p)
	fmt.Printf("%5d|%-3v|%q\n", [2]int{1, 2}, [2]int{3, 4}, [2]string{"a", "b"})
	bb := [4]byte{'h', 'i', 0, 255}
	sl := bb[:2]
	fmt.Printf("%s %x %X %v %d\n", sl, bb, bb, bb, bb)
	fmt.Println(fmt.Sprint([2]bool{true, false}), fmt.Sprintf("%t", [2]bool{true, false}))
	m := [2]struct{ x, y int }{{1, 2}, {3, 4}}
	m[0].y += 10
	fmt.Println(m)
	cp := [...]int{5: 1, 2, 0: 3}
	fmt.Println(cp, len(cp))
}
