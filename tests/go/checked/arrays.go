package main

import "fmt"

type Cell struct {
	Row, Col int8
	Tag      [2]string
}

type Board [3][3]byte

func (b Board) String2() string {
	out := ""
	for _, row := range b {
		out += string(row[:]) + "/"
	}
	return out
}

func (b *Board) Set(r, c int, v byte) {
	b[r][c] = v
}

func total(xs [4]int) (t int) {
	for i := range xs {
		t += xs[i]
		xs[i] = 0
	}
	return
}

func rotate(a [5]int16) [5]int16 {
	var out [5]int16
	for i, v := range a {
		out[(i+1)%len(a)] = v
	}
	return out
}

var primes = [...]int{2, 3, 5, 7, 11, 13}

func main() {
	a := [4]int{1, 2, 3, 4}
	b := a
	b[0] = 100
	fmt.Println(a, b, a == b, a != [4]int{1, 2, 3, 4}, total(a), a)
	k := [5]int16{2: 7, 4: -1}
	fmt.Println(k, rotate(k), len(k), cap(k))
	s := a[1:3]
	s[0] = 20
	s = append(s, 30)
	fmt.Println(a, s, len(s), cap(s))
	var board Board
	for r := range board {
		for c := range board[r] {
			board[r][c] = '.'
		}
	}
	board.Set(1, 1, 'X')
	copy := board
	copy[0][0] = 'O'
	fmt.Println(board.String2(), copy.String2(), board == copy)
	cells := [2]Cell{{1, 2, [2]string{"a", "b"}}, {Row: 3}}
	cells[1].Tag[1] = "z"
	fmt.Printf("%v %+v\n", cells, cells[1])
	grid := [2][3]int{{1, 2, 3}, {4}}
	for i, row := range grid {
		grid[1-i][0] = -1
		fmt.Println(i, row, grid[i])
	}
	p := &grid
	for i := range p {
		p[i][2] *= 10
	}
	fmt.Println(grid, len(p), primes[len(primes)-1])
	bs := [3]byte{'h', 'i', '!'}
	fmt.Printf("%s %x %q %v %d\n", bs, bs, bs, bs[:2], bs)
	words := [...]string{"go", "", "x y"}
	fmt.Printf("%q %v %d\n", words, words, len(words))
	var zero [2]bool
	ptrs := [2]*Cell{&cells[0], nil}
	ptrs[0].Row = 9
	fmt.Println(zero, cells[0].Row, ptrs[1] == nil)
	sl := make([][2]int, 2)
	sl[1][0] = 5
	sl = append(sl, [2]int{7, 8})
	fmt.Println(sl, [0]int{}, [1][]int{{1, 2}})
}
