package main

import "fmt"

// Collatz chains with unsigned arithmetic and bit tests: the longest chain
// and the highest value reached below a bound.
func chain(n uint32) (steps int, peak uint32) {
	peak = n
	for n != 1 {
		if n&1 == 0 {
			n >>= 1
		} else {
			n = 3*n + 1
			if n > peak {
				peak = n
			}
		}
		steps++
	}
	return
}

func main() {
	best, arg := 0, uint32(0)
	var highest uint32
	total := 0
	for n := uint32(1); n < 12000; n++ {
		s, p := chain(n)
		total += s
		if s > best {
			best, arg = s, n
		}
		if p > highest {
			highest = p
		}
	}
	fmt.Println("longest chain below 12000:", arg, "with", best, "steps")
	fmt.Println("highest value:", highest, "steps in all:", total)
}
