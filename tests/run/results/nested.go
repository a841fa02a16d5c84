package main

import "fmt"

func three(x int) (int, int, int) {
	return x, x + 1, x + 2
}

func sum3(x int) int {
	a, b, c := three(x)
	return a + b + c
}

func pair(x int) (int, int) {
	return sum3(x), sum3(x + 10)
}

func big(x int) (int, int, int, int) {
	a, b := pair(x)
	return a, b, sum3(a), inner(b)
}

func inner(x int) int {
	p, q := pair(x)
	return p - q
}

func wrap(x int) (int, int) {
	return pair(sum3(x))
}

func deep(n int) (int, int) {
	if n == 0 {
		return 1, 1
	}
	a, b := deep(n - 1)
	return a + b, sum3(a) - b
}

func mixed(n int) (string, int, bool) {
	return "m", sum3(n), n > sum3(n)
}

func tworesults(n int) (int, int) {
	first, second := pair(n)
	first, second = second, first
	return first, second
}

func main() {
	fmt.Print(pair(1))
	fmt.Print("\n")
	fmt.Print(big(2))
	fmt.Print("\n")
	w1, w2 := wrap(3)
	fmt.Print(w1, " ", w2, "\n")
	d1, d2 := deep(5)
	fmt.Print(d1, " ", d2, "\n")
	fmt.Print(mixed(-4))
	fmt.Print("\n")
	fmt.Print(tworesults(0))
	fmt.Print("\n")
	a, b, c, d := big(sum3(inner(1)))
	fmt.Print(a, " ", b, " ", c, " ", d, "\n")
}
