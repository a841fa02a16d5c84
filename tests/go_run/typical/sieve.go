package main

import "fmt"

func primesUpTo(n int) []int {
	composite := make([]bool, n+1)
	var primes []int
	for i := 2; i <= n; i++ {
		if composite[i] {
			continue
		}
		primes = append(primes, i)
		for j := i * i; j <= n; j += i {
			composite[j] = true
		}
	}
	return primes
}

func main() {
	p := primesUpTo(100)
	fmt.Println(len(p), "primes:", p)
	gaps := map[int]int{}
	for i := 1; i < len(p); i++ {
		gaps[p[i]-p[i-1]]++
	}
	fmt.Println("gaps:", gaps)
}
