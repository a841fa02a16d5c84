package main

import "fmt"

// Functions with more parameters than argument registers, several results,
// calls as arguments of calls, recursion with many parameters.

func six(a, b, c, d, e, f int) int {
	return a - b*2 + c*3 - d*4 + e*5 - f*6
}

func nine(a int, s string, b bool, c, d, e int, t string, u bool, g int) (int, string, bool, int, string) {
	if b && u {
		return a + g, t, c > d, e, s
	}
	return a - g, s, d > c, e * 2, t
}

func swap3(a, b, c int) (int, int, int) { return c, a, b }

func rec(n, a, b, c, d, e int) int {
	if n == 0 {
		return a + b + c + d + e
	}
	return rec(n-1, b, c, d, e, a+n)
}

func pair(n int) (int, bool) { return n * n, n%2 == 0 }

func four(n int) (int, int, int, int) { return n, n + 1, n + 2, n + 3 }

func sum4(a, b, c, d int) int { return a*1000 + b*100 + c*10 + d }

func main() {
	fmt.Print(six(1, 2, 3, 4, 5, 6), " ", six(six(1, 1, 1, 1, 1, 1), 2, six(0, 0, 0, 0, 0, 1), 4, 5, six(6, 5, 4, 3, 2, 1)), "\n")
	a, s, b, c, t := nine(10, "s", true, 3, 4, 5, "t", true, 7)
	fmt.Print(a, s, b, c, t, "\n")
	fmt.Print(nine(10, "s", false, 3, 4, 5, "t", true, 7))
	fmt.Print("\n")
	x, y, z := swap3(1, 2, 3)
	x, y, z = swap3(x, y, z)
	fmt.Print(x, y, z, "\n")
	fmt.Print(rec(10, 1, 2, 3, 4, 5), "\n")
	q, even := pair(7)
	fmt.Print(q, even, "\n")
	fmt.Print(pair(8))
	fmt.Print("\n")
	w, v, u, r := four(5)
	fmt.Print(sum4(w, v, u, r), " ", sum4(r, u, v, w), "\n")
	fmt.Print(four(1))
	fmt.Print("\n")
}
