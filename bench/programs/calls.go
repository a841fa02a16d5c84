package main

import "fmt"

// Many calls of small functions in a loop.
func abs(x int) int {
	if x < 0 {
		return -x
	}
	return x
}

func max(a int, b int) int {
	if a > b {
		return a
	}
	return b
}

func clamp(x int, lo int, hi int) int {
	if x < lo {
		return lo
	}
	if x > hi {
		return hi
	}
	return x
}

func step(x int) int {
	return (x*7 + 3) % 1001 - 500
}

func main() {
	x := 1
	total := 0
	best := -1000
	for i := 0; i < 20000; i++ {
		x = step(x)
		total = total + clamp(abs(x), 10, 400)
		best = max(best, x)
	}
	fmt.Print("total ", total, ", best ", best, ", last ", x, "\n")
}
