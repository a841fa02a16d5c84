package main

import "fmt"

const W, H = 10, 8

type Board [H][W]bool

func (b *Board) neighbours(x, y int) int {
	n := 0
	for dy := -1; dy <= 1; dy++ {
		for dx := -1; dx <= 1; dx++ {
			if dx == 0 && dy == 0 {
				continue
			}
			xx, yy := (x+dx+W)%W, (y+dy+H)%H
			if b[yy][xx] {
				n++
			}
		}
	}
	return n
}

func (b *Board) Step() Board {
	var next Board
	for y := 0; y < H; y++ {
		for x := 0; x < W; x++ {
			n := b.neighbours(x, y)
			next[y][x] = n == 3 || n == 2 && b[y][x]
		}
	}
	return next
}

func (b Board) String() string {
	s := ""
	for _, row := range b {
		for _, c := range row {
			if c {
				s += "#"
			} else {
				s += "."
			}
		}
		s += "\n"
	}
	return s
}

func main() {
	var b Board
	b[1][2], b[2][3], b[3][1], b[3][2], b[3][3] = true, true, true, true, true
	for i := 0; i < 4; i++ {
		b = b.Step()
	}
	fmt.Print(b.String())
}
