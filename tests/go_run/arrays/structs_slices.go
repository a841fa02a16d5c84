package main

import "fmt"

type Cell struct {
	name string
	v    [2]int
}

type Board struct {
	cells [3]Cell
	turn  int
}

func newBoard() Board {
	var b Board
	for i := range b.cells {
		b.cells[i].name = fmt.Sprint("c", i)
		b.cells[i].v[1] = i
	}
	return b
}

func pair() (a [2]string, n int) {
	a[0] = "x"
	n = 2
	return
}

func bubble(a [6]int) [6]int {
	s := a[:]
	for i := 0; i < len(s); i++ {
		for j := 0; j+1 < len(s)-i; j++ {
			if s[j] > s[j+1] {
				s[j], s[j+1] = s[j+1], s[j]
			}
		}
	}
	return a
}

func main() {
	b := newBoard()
	c := b
	c.cells[2].name = "changed"
	c.cells[0].v[0] = 9
	fmt.Printf("%+v\n%v\n", b, c)
	fmt.Println(b == c, b == newBoard())
	pb := &b
	pb.cells[1].v[0] = 5
	pb.turn++
	fmt.Println(b.cells[1], b.turn)
	a, n := pair()
	fmt.Println(a, n, len(a[1]))
	x := [6]int{5, 2, 9, 1, 7, 3}
	fmt.Println(bubble(x), x)
	var ptrs []*[2]int
	var sls [][]int
	for i := 0; i < 3; i++ {
		var t [2]int
		t[0] = i
		ptrs = append(ptrs, &t)
		u := [3]int{i, i, i}
		sls = append(sls, u[:2])
	}
	fmt.Println(*ptrs[0], *ptrs[1], *ptrs[2], sls)
	p := new([3]int)
	p[0] = 4
	*p = [3]int{p[0] + 1, 2}
	q := *p
	q[2] = 3
	fmt.Println(*p, q, *p == q, p[0])
	grid := [][3]int{}
	for i := 0; i < 20; i++ {
		grid = append(grid, [3]int{i, i * i, -i})
	}
	dst := make([][3]int, 5)
	copy(dst, grid[10:])
	fmt.Println(len(grid), cap(grid), grid[19], dst)
	m := [2][2]string{{"a", "b"}, {"c", "d"}}
	var row [2]string
	var k int
	for k, row = range m {
		row[0] = "z"
	}
	fmt.Println(k, row, m)
	var w [4]int
	w[1], w[3] = 1, 3
	w[0], w[1] = w[1], w[0]
	i, j := 2, 3
	w[i], w[j] = w[j], w[i]
	fmt.Println(w)
	const l = len(w)
	var v [l * 2]bool
	v[l] = true
	fmt.Println(v, len(v))
	fmt.Printf("%t %v %5v|\n", v[3:5], [2]bool{}, [2]int{1, 22})
	type Pt struct{ X, Y int }
	pts := [...]Pt{{1, 2}, 3: {3, 4}}
	fmt.Println(pts, len(pts), pts[3] == Pt{3, 4})
	e := [0]int{}
	fmt.Println(e, [0]string{} == [0]string{})
	strs := [3]string{"a", "b", "c"}
	strs2 := strs
	fmt.Println(strs == strs2)
	strs2[1] = "bb"
	fmt.Println(strs == strs2, strs, strs2)
	fmt.Println(fmt.Sprintf("%x|%X|%q|%s", [3]byte{1, 171, 255}, [2]byte{'a', 'b'}, [2]byte{'h', 'i'}, [2]byte{'o', 'k'}))
	fmt.Println(fmt.Sprintf("%x %q", [2]string{"ab", "c"}, [2]int{65, 66}))
	fmt.Println(fmt.Sprintf("%d %v %s", [2]uint8{1, 2}, [2]int8{-1, 2}, [2]int{1, 2}))
}
