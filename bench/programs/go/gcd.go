package main

import "fmt"

// Euclid's algorithm over many pairs, coprime counts (a rough pi) and
// primes by trial division by odd numbers.
func gcd(a, b int) int {
	for b != 0 {
		a, b = b, a%b
	}
	return a
}

func isPrime(n int) bool {
	if n < 2 {
		return false
	}
	if n%2 == 0 {
		return n == 2
	}
	for d := 3; d*d <= n; d += 2 {
		if n%d == 0 {
			return false
		}
	}
	return true
}

func main() {
	coprime, sum := 0, 0
	for a := 1; a <= 200; a++ {
		for b := 1; b <= 200; b++ {
			g := gcd(a, b)
			sum += g
			if g == 1 {
				coprime++
			}
		}
	}
	primes, last := 0, 0
	for n := 0; n < 30000; n++ {
		if isPrime(n) {
			primes++
			last = n
		}
	}
	fmt.Println("coprime pairs:", coprime, "of", 200*200, "; gcd sum", sum)
	fmt.Println("primes below 30000:", primes, "; the last", last)
}
