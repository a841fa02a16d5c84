package main

import "fmt"

func divmod(a int, b int) (int, int) {
	return a / b, a % b
}

func swap(a string, b string) (string, string) {
	return b, a
}

func minmax(a int, b int, c int) (int, int) {
	lo, hi := a, a
	if b < lo {
		lo = b
	}
	if c < lo {
		lo = c
	}
	if b > hi {
		hi = b
	}
	if c > hi {
		hi = c
	}
	return lo, hi
}

func forward(a int, b int) (int, int) {
	return divmod(a, b)
}

func info(n int) (int, bool, string) {
	return n * n, n%2 == 0, "n"
}

func fibpair(n int) (int, int) {
	if n == 0 {
		return 0, 1
	}
	a, b := fibpair(n - 1)
	return b, a + b
}

func main() {
	q, r := divmod(17, 5)
	fmt.Print(q, " ", r, "\n")
	q, r = divmod(-17, 5)
	fmt.Print(q, " ", r, "\n")
	x, y := swap("left", "right")
	fmt.Print(x, " ", y, "\n")
	x, y = swap(x, y)
	fmt.Print(x, " ", y, "\n")
	lo, hi := minmax(5, -2, 9)
	fmt.Print(lo, " ", hi, "\n")
	fmt.Print(forward(100, 7))
	fmt.Print("\n")
	fmt.Print(info(3))
	fmt.Print("\n")
	fmt.Print(info(4))
	fmt.Print("\n")
	sq, even, name := info(5)
	fmt.Print(name, sq, even, "\n")
	f, g := fibpair(30)
	fmt.Print(f, " ", g, "\n")
	fmt.Print(fibpair(10))
	fmt.Print("\n")
	n, _ := divmod(99, 10)
	_, m := divmod(99, 10)
	fmt.Print(n, m, "\n")
	swap("a", "b")
}
