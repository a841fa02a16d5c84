package main

import "fmt"

// Widths and precisions from operands (*): negative widths, unsigned
// operands, and values beyond what fmt takes.
func main() {
	fmt.Printf("[%*d|%-*d|%*d]\n", 5, 42, 4, 7, -6, 9)
	fmt.Printf("[%.*d|%*.*s|%0*x]\n", 3, 9, 8, 2, "hello", 6, 255)
	var u uint = 4
	var w8 uint8 = 3
	fmt.Printf("[%*d|%.*d]\n", u, 1, w8, 2)
	fmt.Printf("[%*d]\n", 2000000, 5)
	fmt.Printf("[%*d]\n", -2000000, 5)
	fmt.Printf("[%.*d]\n", 2000000, 5)
	fmt.Printf("[%.*d]\n", -1, 5)
	var big uint32 = 3000000000
	fmt.Printf("[%*d]\n", big, 5)
	fmt.Printf("[%*d]\n", "x", 5)
}
