package main

import "fmt"

// Nested loops with arithmetic: a checksum over a grid, a triangle count and
// a table of sums of squares.
func main() {
	sum := 0
	for i := 0; i < 120; i++ {
		for j := 0; j < 120; j++ {
			sum = (sum + i*j + i/(j+1) - j%(i+1)) % 1000003
		}
	}
	fmt.Print("grid checksum ", sum, "\n")

	right := 0
	for a := 1; a < 60; a++ {
		for b := a; b < 60; b++ {
			for c := b; c < 85; c++ {
				if a*a+b*b == c*c {
					right++
				}
			}
		}
	}
	fmt.Print("right triangles ", right, "\n")

	for n := 10; n <= 50; n = n + 10 {
		s := 0
		k := 1
		for k <= n {
			s = s + k*k
			k++
		}
		fmt.Print("sum of squares to ", n, ": ", s, "\n")
	}
}
