package main

import "fmt"

type Point struct {
	X, Y int
}

type Stack []int

func (s *Stack) Push(v int) {
	*s = append(*s, v)
}

func (s *Stack) Pop() int {
	old := *s
	v := old[len(old)-1]
	*s = old[:len(old)-1]
	return v
}

func sum(xs ...int) (total int) {
	for _, x := range xs {
		total += x
	}
	return
}

func join(sep string, parts ...string) string {
	out := ""
	for i, p := range parts {
		if i > 0 {
			out += sep
		}
		out += p
	}
	return out
}

func filter(xs []int, below int) []int {
	var out []int
	for _, x := range xs {
		if x < below {
			out = append(out, x)
		}
	}
	return out
}

func reverse(b []byte) []byte {
	for i, j := 0, len(b)-1; i < j; i, j = i+1, j-1 {
		b[i], b[j] = b[j], b[i]
	}
	return b
}

func grid(n, m int) [][]int {
	g := make([][]int, n)
	for i := range g {
		g[i] = make([]int, m, m+1)
		for j := 0; j < m; j++ {
			g[i][j] = i * j
		}
	}
	return g
}

func main() {
	a := []int{3, 1, 4, 1, 5, 9, 2, 6}
	b := a[2:5]
	c := a[1:3:4]
	b[0] = 40
	c = append(c, 100)
	fmt.Println(a, b, c, len(c), cap(c))
	var nilS []string
	fmt.Println(nilS == nil, len(nilS), cap(nilS), nilS)
	nilS = append(nilS, "x", "y")
	words := append([]string{"go"}, nilS...)
	fmt.Printf("%q %v %d\n", words, words[1:], len(words[:0]))
	bs := []byte("hello")
	bs = append(bs, " world"...)
	n := copy(bs[1:], "EL")
	fmt.Printf("%s %x %X %d\n", bs, bs[:3], reverse(bs[:2]), n)
	rs := []rune("héllo, 世界")
	fmt.Println(len(rs), string(rs[1:3]), string(bs), rs[7])
	pts := []Point{{1, 2}, {X: 3}, 2: {Y: 4}}
	pp := &pts[1]
	pp.Y = 7
	ptrs := []*Point{&pts[0], {5, 6}, nil}
	fmt.Println(pts, *ptrs[1], ptrs[2] == nil)
	fmt.Printf("%v %+v\n", pts[:1], pts[2])
	m := make([]uint8, 3, 10)
	m2 := m[:cap(m)]
	m2[5] = 255
	fmt.Println(m, len(m2), m2[5], cap(m[2:]))
	var st Stack
	st.Push(1)
	st.Push(2)
	fmt.Println(st.Pop(), st, len(st))
	fmt.Println(sum(), sum(1, 2, 3), sum(a...), join("-", "a", "b"), join(",", words...))
	fmt.Println(filter(a, 5), filter(nil, 1) == nil)
	g := grid(3, 4)
	g[1] = append(g[1], -1)
	for i, row := range g {
		fmt.Println(i, row, len(row), cap(row))
	}
	keyed := []int{5: 1, 2, 0: 7}
	fmt.Println(keyed, len(keyed))
	var grow []int
	caps := []int{}
	for i := 0; i < 20; i++ {
		grow = append(grow, i)
		caps = append(caps, cap(grow))
	}
	fmt.Println(caps)
	flags := make([]bool, 4)
	flags[len(flags)-1] = true
	fmt.Println(flags, [][]string{{"a"}, nil, {}})
}
