package main

import "fmt"

// Recursion through values kept across calls, mutual recursion, and calls
// inside expressions of every kind.

func fib(n int) int {
	if n < 2 {
		return n
	}
	return fib(n-1) + fib(n-2)
}

func even(n int) bool {
	if n == 0 {
		return true
	}
	return odd(n - 1)
}

func odd(n int) bool {
	if n == 0 {
		return false
	}
	return even(n - 1)
}

func ack(m, n int) int {
	if m == 0 {
		return n + 1
	}
	if n == 0 {
		return ack(m-1, 1)
	}
	return ack(m-1, ack(m, n-1))
}

func divmod(a, b int) (int, int) { return a / b, a % b }

func gcd(a, b int) int {
	for b != 0 {
		a, b = b, a%b
	}
	return a
}

// a base case that returns before the frame is made, with parameters and
// results passed on the stack
func walk(n, a, b, c, d, e int) (int, int, int) {
	if n <= 0 {
		return a + e, b - d, c
	}
	x, y, z := walk(n-1, b, c, d, e, a+n)
	return z + 1, x, y - n
}

func main() {
	w1, w2, w3 := walk(0, 1, 2, 3, 4, 5)
	fmt.Print(w1, w2, w3, "\n")
	w1, w2, w3 = walk(7, 1, 2, 3, 4, 5)
	fmt.Print(w1, w2, w3, "\n")
	fmt.Print(walk(12, -1, 20, 300, -4000, 5))
	fmt.Print("\n")
	fmt.Print(fib(15), " ", fib(fib(6)), "\n")
	fmt.Print(even(10), odd(7), even(7), "\n")
	fmt.Print(ack(2, 3), " ", ack(3, 3), "\n")
	q, r := divmod(-17, 5)
	fmt.Print(q, r, "\n")
	q, r = divmod(17, -5)
	fmt.Print(q, r, "\n")
	fmt.Print(gcd(1071, 462), gcd(fib(12), fib(11)), "\n")
	if fib(10) > 50 && even(fib(6)) || odd(3) {
		fmt.Print("yes\n")
	}
	n := 0
	for i := 0; i < fib(8); i = i + fib(3) {
		n = n + i
	}
	fmt.Print(n, "\n")
}
