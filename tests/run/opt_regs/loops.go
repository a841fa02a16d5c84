package main

import "fmt"

// Values live around loops: set before a loop, read and changed inside,
// read after; nested loops and early returns from inside them.

func search(n int, target int) int {
	for i := 0; i < n; i++ {
		for j := 0; j < n; j++ {
			if i*j == target {
				return i*100 + j
			}
		}
	}
	return -1
}

func collatz(n int) int {
	steps := 0
	for n != 1 {
		if n%2 == 0 {
			n = n / 2
		} else {
			n = 3*n + 1
		}
		steps++
	}
	return steps
}

func main() {
	total := 0
	last := 0
	for i := 1; i <= 30; i++ {
		c := collatz(i)
		if c > last {
			last = c
		}
		total = total + c
	}
	fmt.Print(total, " ", last, "\n")
	fmt.Print(search(10, 42), search(10, 99), search(5, 100), "\n")
	a, b := 0, 1
	k := 0
	for k < 40 {
		a, b = b, (a+b)%1000
		k = k + 1
	}
	fmt.Print(a, b, k, "\n")
	s := 0
	for i := 0; i < 10; i++ {
		t := i
		for t > 0 {
			s = s + t%3
			t = t - 2
		}
	}
	fmt.Print(s, "\n")
}
