package main

import "fmt"

// 150 MB in blocks of 15 MB: within the heap of spim -ldata 200000000
func main() {
	var blocks [][]int
	for i := 0; i < 10; i++ {
		b := make([]int, 15000000/4)
		b[len(b)-1] = i
		blocks = append(blocks, b)
	}
	sum := 0
	for _, b := range blocks {
		sum += b[len(b)-1]
	}
	fmt.Println(len(blocks), sum)
}
