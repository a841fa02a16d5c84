package main

import "fmt"

// Functions with several results, called in a loop.
func divmod(a int, b int) (int, int) {
	return a / b, a % b
}

func minmax(a int, b int, c int) (int, int) {
	lo := a
	hi := a
	if b < lo {
		lo = b
	}
	if b > hi {
		hi = b
	}
	if c < lo {
		lo = c
	}
	if c > hi {
		hi = c
	}
	return lo, hi
}

func fibpair(n int) (int, int) {
	a, b := 0, 1
	for i := 0; i < n; i++ {
		a, b = b, (a+b)%100000
	}
	return a, b
}

func main() {
	qs := 0
	rs := 0
	spread := 0
	for i := 1; i <= 6000; i++ {
		q, r := divmod(i*7919%100003, i%97+1)
		qs = (qs + q) % 1000000
		rs = rs + r
		lo, hi := minmax(q, r, i%1000)
		spread = (spread + hi - lo) % 1000000
	}
	fmt.Print("quotients ", qs, ", remainders ", rs, ", spread ", spread, "\n")
	a, b := fibpair(1000)
	fmt.Print("fibpair(1000) = ", a, " ", b, "\n")
}
