package main

import "fmt"

func firstSquareAbove(n int) int {
	k := 0
	for {
		if k*k > n {
			return k
		}
		k++
	}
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
	sum := 0
	for i := 1; i <= 100; i++ {
		sum = sum + i
	}
	fmt.Print("sum ", sum, "\n")
	fmt.Print("square ", firstSquareAbove(50), " ", firstSquareAbove(0), "\n")
	fmt.Print("collatz ", collatz(27), " ", collatz(1), "\n")
	i := 10
	for ; i > 0; {
		i = i - 3
	}
	fmt.Print("i ", i, "\n")
	count := 0
	for a := 0; a < 4; a++ {
		for b := a; b < 4; b++ {
			count++
		}
	}
	fmt.Print("pairs ", count, "\n")
	primes := 0
	for n := 2; n < 200; n++ {
		isPrime := true
		for d := 2; d*d <= n && isPrime; d++ {
			if n%d == 0 {
				isPrime = false
			}
		}
		if isPrime {
			primes++
			if primes <= 10 {
				fmt.Print(n, " ")
			}
		}
	}
	fmt.Print("\nprimes ", primes, "\n")
	for k := 0; k < 3; {
		fmt.Print(k)
		k++
	}
	fmt.Print("\n")
}
