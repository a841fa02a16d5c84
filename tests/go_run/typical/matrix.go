package main

import "fmt"

type Matrix [][]int

func NewMatrix(r, c int) Matrix {
	m := make(Matrix, r)
	for i := range m {
		m[i] = make([]int, c)
	}
	return m
}

func (a Matrix) Mul(b Matrix) Matrix {
	res := NewMatrix(len(a), len(b[0]))
	for i := range a {
		for j := range b[0] {
			for k := range b {
				res[i][j] += a[i][k] * b[k][j]
			}
		}
	}
	return res
}

func main() {
	a := Matrix{{1, 2}, {3, 4}}
	b := Matrix{{5, 6}, {7, 8}}
	fmt.Println(a.Mul(b))
	id := NewMatrix(3, 3)
	for i := 0; i < 3; i++ {
		id[i][i] = 1
	}
	fmt.Println(id)
	for _, row := range a.Mul(a).Mul(a) {
		for _, v := range row {
			fmt.Printf("%5d", v)
		}
		fmt.Println()
	}
}
