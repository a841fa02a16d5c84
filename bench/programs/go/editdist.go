package main

import "fmt"

// Edit distance and the longest common subsequence of strings, by dynamic
// programming over a [][]int made row by row.
func min3(a, b, c int) int {
	if b < a {
		a = b
	}
	if c < a {
		a = c
	}
	return a
}

func distance(a, b string) int {
	d := make([][]int, len(a)+1)
	for i := range d {
		d[i] = make([]int, len(b)+1)
		d[i][0] = i
	}
	for j := 0; j <= len(b); j++ {
		d[0][j] = j
	}
	for i := 1; i <= len(a); i++ {
		for j := 1; j <= len(b); j++ {
			cost := 1
			if a[i-1] == b[j-1] {
				cost = 0
			}
			d[i][j] = min3(d[i-1][j]+1, d[i][j-1]+1, d[i-1][j-1]+cost)
		}
	}
	return d[len(a)][len(b)]
}

func lcs(a, b []byte) int {
	var rows [][]int
	for i := 0; i <= len(a); i++ {
		rows = append(rows, make([]int, len(b)+1))
	}
	for i := 1; i < len(rows); i++ {
		prev, cur := rows[i-1], rows[i]
		for j := 1; j < len(cur); j++ {
			if a[i-1] == b[j-1] {
				cur[j] = prev[j-1] + 1
			} else if prev[j] >= cur[j-1] {
				cur[j] = prev[j]
			} else {
				cur[j] = cur[j-1]
			}
		}
	}
	return rows[len(a)][len(b)]
}

var seed uint32 = 7

func text(n int) string {
	b := make([]byte, n)
	for i := range b {
		seed = seed*1664525 + 1013904223
		b[i] = "acgt"[seed>>30]
	}
	return string(b)
}

func main() {
	pairs := [][]string{
		{"kitten", "sitting"},
		{"intention", "execution"},
		{"", "abc"},
		{"gopher", "gopher"},
	}
	for _, p := range pairs {
		fmt.Println(p[0], p[1], distance(p[0], p[1]), lcs([]byte(p[0]), []byte(p[1])))
	}
	x, y := text(220), text(200)
	fmt.Println("random:", distance(x, y), lcs([]byte(x), []byte(y)))
}
