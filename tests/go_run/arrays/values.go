package main

import "fmt"

const n = 3

type P struct {
	X, Y int
}

type G struct {
	name string
	cells [n * 2]int
}

func sum(a [5]int) int {
	t := 0
	for _, v := range a {
		t += v
	}
	a[0] = 100
	return t
}

func mk(k int) [4]string {
	var r [4]string
	for i := range r {
		r[i] = fmt.Sprint(k * i)
	}
	return r
}

func main() {
	var a [5]int
	fmt.Println(a, len(a), cap(a))
	b := [...]int{1, 2, 3, 4, 5}
	a = b
	a[1] = 20
	fmt.Println(a, b, sum(b), b)
	c := [5]int{2: 7, 4: 9}
	fmt.Println(c, c == b, c != b, a == [5]int{1, 20, 3, 4, 5})
	var m [3][4]int
	for i := 0; i < 3; i++ {
		for j := 0; j < 4; j++ {
			m[i][j] = i*10 + j
		}
	}
	fmt.Println(m, m[2], m[1][3])
	row := m[1]
	row[0] = -1
	fmt.Println(row, m[1])
	ps := [2]P{{1, 2}, {3, 4}}
	ps[1].X = 30
	fmt.Println(ps)
	fmt.Printf("%v %+v %d %T\n", ps, ps, b, ps)
	s := b[1:4]
	s[0] = 99
	fmt.Println(s, b, len(s), cap(s))
	p := &b
	p[4] = 55
	fmt.Println(p[4], len(p), p[:2], *p)
	g := G{name: "g"}
	g.cells[3] = 8
	h := g
	h.cells[3] = 9
	fmt.Println(g, h, g == h)
	fmt.Println(mk(3), mk(4)[2])
	sl := [][2]int{{1, 2}, {3, 4}}
	sl = append(sl, [2]int{5, 6})
	sl[0][1] = 22
	fmt.Println(sl, len(sl))
	as := [2][]int{{1}, {2, 3}}
	as[1] = append(as[1], 4)
	fmt.Println(as)
	bs := [3]byte{'a', 'b', 'c'}
	fmt.Printf("%v %s %x %q %X\n", bs, bs, bs, bs, bs)
	x, y := [2]int{1, 2}, [2]int{3, 4}
	x, y = y, x
	fmt.Println(x, y)
	a[2]++
	a[3] += 10
	q := &a[4]
	*q = 77
	fmt.Println(a)
	for i, v := range a {
		a[4] = 1000
		if i == 4 {
			fmt.Println("v", v)
		}
	}
	for i, v := range &a {
		a[4] = 2000
		if i == 4 {
			fmt.Println("v", v)
		}
	}
	var big [3000]int
	big[2999] = 5
	big2 := big
	big2[0] = 1
	fmt.Println(big == big2, big[2999], big2[0], len(big))
	big2[0] = 0
	fmt.Println(big == big2)
}
