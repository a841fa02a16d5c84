package main

import "fmt"

// Trial division: the primes below a bound, the largest gap between two of
// them and the sum of the last few.
func isPrime(n int) bool {
	if n < 2 {
		return false
	}
	if n%2 == 0 {
		return n == 2
	}
	d := 3
	for d*d <= n {
		if n%d == 0 {
			return false
		}
		d = d + 2
	}
	return true
}

func main() {
	count := 0
	last := 2
	gap := 0
	tail := 0
	for n := 2; n < 12000; n++ {
		if isPrime(n) {
			count++
			if n-last > gap {
				gap = n - last
			}
			last = n
			if n > 11900 {
				tail = tail + n
			}
		}
	}
	fmt.Print(count, " primes below 12000, largest ", last, ", widest gap ", gap, "\n")
	fmt.Print("sum of those above 11900: ", tail, "\n")
}
