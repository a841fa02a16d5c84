package main

import "fmt"

// The sieve of Eratosthenes over a []bool, the primes gathered by append,
// then the gaps between them counted.
func sieve(n int) []int {
	composite := make([]bool, n+1)
	for i := 2; i*i <= n; i++ {
		if !composite[i] {
			for j := i * i; j <= n; j += i {
				composite[j] = true
			}
		}
	}
	var primes []int
	for i := 2; i <= n; i++ {
		if !composite[i] {
			primes = append(primes, i)
		}
	}
	return primes
}

func main() {
	const n = 100000
	primes := sieve(n)
	fmt.Println("primes up to", n, ":", len(primes), "the last", primes[len(primes)-1])
	gaps := make([]int, 100)
	widest := 0
	for i := 1; i < len(primes); i++ {
		g := primes[i] - primes[i-1]
		gaps[g]++
		if g > widest {
			widest = g
		}
	}
	fmt.Println("widest gap:", widest)
	for g := 1; g <= 12; g++ {
		if gaps[g] > 0 {
			fmt.Println("gap", g, "occurs", gaps[g], "times")
		}
	}
	twins := 0
	for i, p := range primes {
		if i > 0 && p-primes[i-1] == 2 {
			twins++
		}
	}
	fmt.Println("twin pairs:", twins)
}
