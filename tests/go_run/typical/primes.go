package main

import "fmt"

type Sieve struct {
	limit int
	bits  string
}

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
	for d := 2; d*d <= n; d++ {
		if n%d == 0 {
			return false
		}
	}
	return true
}

func collatz(n int) (steps int, peak int) {
	peak = n
	for n != 1 {
		if n%2 == 0 {
			n /= 2
		} else {
			n = 3*n + 1
		}
		if n > peak {
			peak = n
		}
		steps++
	}
	return
}

func main() {
	count := 0
	line := ""
	for n := 0; n < 100; n++ {
		if isPrime(n) {
			count++
			line += fmt.Sprintf("%3d", n)
			if count%10 == 0 {
				fmt.Println(line)
				line = ""
			}
		}
	}
	if line != "" {
		fmt.Println(line)
	}
	fmt.Printf("%d primes below 100\n", count)
	fmt.Printf("gcd(84, 36) = %d, gcd(17, 5) = %d\n", gcd(84, 36), gcd(17, 5))
	best, bestSteps := 0, 0
	for n := 1; n < 1000; n++ {
		if s, _ := collatz(n); s > bestSteps {
			best, bestSteps = n, s
		}
	}
	s, p := collatz(best)
	fmt.Printf("longest collatz below 1000: %d (%d steps, peak %d)\n", best, s, p)
	var h uint32 = 2166136261
	for i := 0; i < 10; i++ {
		h ^= uint32(i)
		h *= 16777619
	}
	fmt.Printf("fnv: %08x %d %#o\n", h, h, h>>20)
	fmt.Println(Sieve{limit: 3})
}
