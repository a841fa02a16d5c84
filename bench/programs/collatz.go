package main

import "fmt"

// The longest Collatz chain for a start below a bound.
func steps(n int) int {
	s := 0
	for n != 1 {
		if n%2 == 0 {
			n = n / 2
		} else {
			n = 3*n + 1
		}
		s++
	}
	return s
}

func main() {
	best := 0
	arg := 0
	total := 0
	for n := 1; n < 4000; n++ {
		s := steps(n)
		total = total + s
		if s > best {
			best = s
			arg = n
		}
	}
	fmt.Print("longest chain below 4000 starts at ", arg, " with ", best, " steps; ", total, " steps in all\n")
}
