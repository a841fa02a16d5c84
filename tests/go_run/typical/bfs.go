package main

import "fmt"

type Point struct{ X, Y int }

func main() {
	grid := []string{
		"S.#.....",
		".##.###.",
		"....#...",
		"##.##.#.",
		"......#E",
	}
	h, w := len(grid), len(grid[0])
	var start, end Point
	for y, row := range grid {
		for x, c := range row {
			if c == 'S' {
				start = Point{x, y}
			} else if c == 'E' {
				end = Point{x, y}
			}
		}
	}
	dist := make([][]int, h)
	for i := range dist {
		dist[i] = make([]int, w)
		for j := range dist[i] {
			dist[i][j] = -1
		}
	}
	dirs := [4]Point{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}
	queue := []Point{start}
	dist[start.Y][start.X] = 0
	for len(queue) > 0 {
		p := queue[0]
		queue = queue[1:]
		for _, d := range dirs {
			n := Point{p.X + d.X, p.Y + d.Y}
			if n.X < 0 || n.Y < 0 || n.X >= w || n.Y >= h || grid[n.Y][n.X] == '#' || dist[n.Y][n.X] >= 0 {
				continue
			}
			dist[n.Y][n.X] = dist[p.Y][p.X] + 1
			queue = append(queue, n)
		}
	}
	fmt.Println("shortest path:", dist[end.Y][end.X])
	for _, row := range dist {
		for _, d := range row {
			if d < 0 {
				fmt.Print("  #")
			} else {
				fmt.Printf("%3d", d)
			}
		}
		fmt.Println()
	}
}
