package main

import "fmt"

// Breadth-first search on a grid of walls: a queue in a slice, grown by
// append and consumed by q = q[1:].
type point struct {
	x, y int
}

var seed uint32 = 2024

func grid(w, h int) [][]byte {
	g := make([][]byte, h)
	for y := range g {
		row := make([]byte, w)
		for x := range row {
			seed = seed*1103515245 + 12345
			if seed>>28 < 4 {
				row[x] = '#'
			} else {
				row[x] = '.'
			}
		}
		g[y] = row
	}
	g[0][0] = '.'
	g[h-1][w-1] = '.'
	return g
}

func bfs(g [][]byte, start point) ([][]int, int) {
	dist := make([][]int, len(g))
	for y := range dist {
		dist[y] = make([]int, len(g[y]))
		for x := range dist[y] {
			dist[y][x] = -1
		}
	}
	dx := []int{1, -1, 0, 0}
	dy := []int{0, 0, 1, -1}
	q := []point{start}
	dist[start.y][start.x] = 0
	reached := 1
	for len(q) > 0 {
		p := q[0]
		q = q[1:]
		for k := range dx {
			nx, ny := p.x+dx[k], p.y+dy[k]
			if ny < 0 || ny >= len(g) || nx < 0 || nx >= len(g[ny]) {
				continue
			}
			if g[ny][nx] == '#' || dist[ny][nx] >= 0 {
				continue
			}
			dist[ny][nx] = dist[p.y][p.x] + 1
			reached++
			q = append(q, point{nx, ny})
		}
	}
	return dist, reached
}

func main() {
	w, h := 120, 80
	g := grid(w, h)
	dist, reached := bfs(g, point{0, 0})
	fmt.Println("reached", reached, "of", w*h, "cells")
	fmt.Println("distance to the far corner:", dist[h-1][w-1])
	far := 0
	for _, row := range dist {
		for _, d := range row {
			if d > far {
				far = d
			}
		}
	}
	fmt.Println("farthest:", far)
	for y := 0; y < 6; y++ {
		fmt.Println(string(g[y][:40]))
	}
}
