package main

import "fmt"

// The Fibonacci numbers, recursively and with a loop.
func fib(n int) int {
	if n < 2 {
		return n
	}
	return fib(n-1) + fib(n-2)
}

func main() {
	a, b := 0, 1
	for i := 0; i < 15; i++ {
		fmt.Print(a, " ")
		a, b = b, a+b
	}
	fmt.Print("\nfib(20) = ", fib(20), "\n")
}
