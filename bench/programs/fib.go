package main

import "fmt"

// Recursive Fibonacci: calls, comparisons and additions.
func fib(n int) int {
	if n < 2 {
		return n
	}
	return fib(n-1) + fib(n-2)
}

func main() {
	for i := 0; i <= 21; i = i + 3 {
		fmt.Print("fib(", i, ") = ", fib(i), "\n")
	}
}
