package main

import "fmt"

func main() {
	data := []int{3, 7, 1, 9, 4, 7, 3, 3, 8, 2, 7, 5}
	var hist [10]int
	for _, d := range data {
		hist[d]++
	}
	for i, n := range hist {
		if n == 0 {
			continue
		}
		bar := ""
		for j := 0; j < n; j++ {
			bar += "*"
		}
		fmt.Printf("%2d | %-5s (%d)\n", i, bar, n)
	}
	mx, arg := 0, 0
	for i, n := range hist {
		if n > mx {
			mx, arg = n, i
		}
	}
	fmt.Println("mode:", arg, "count:", mx, "len:", len(hist))
}
