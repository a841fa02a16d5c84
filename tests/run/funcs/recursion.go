package main

import "fmt"

func fib(n int) int {
	if n < 2 {
		return n
	}
	return fib(n-1) + fib(n-2)
}

func fact(n int) int {
	if n <= 1 {
		return 1
	}
	return n * fact(n-1)
}

func gcd(a int, b int) int {
	if b == 0 {
		return a
	}
	return gcd(b, a%b)
}

func ack(m int, n int) int {
	if m == 0 {
		return n + 1
	}
	if n == 0 {
		return ack(m-1, 1)
	}
	return ack(m-1, ack(m, n-1))
}

func power(b int, e int) int {
	if e == 0 {
		return 1
	}
	h := power(b, e/2)
	if e%2 == 0 {
		return h * h
	}
	return b * h * h
}

func isEven(n int) bool {
	if n == 0 {
		return true
	}
	return isOdd(n - 1)
}

func isOdd(n int) bool {
	if n == 0 {
		return false
	}
	return isEven(n - 1)
}

func hanoi(n int, from int, to int, via int) int {
	if n == 0 {
		return 0
	}
	moves := hanoi(n-1, from, via, to)
	moves++
	return moves + hanoi(n-1, via, to, from)
}

func main() {
	for i := 0; i <= 20; i = i + 4 {
		fmt.Print(fib(i), " ")
	}
	fmt.Print("\n", fact(0), " ", fact(5), " ", fact(12), "\n")
	fmt.Print(gcd(48, 18), " ", gcd(17, 5), " ", gcd(0, 9), " ", gcd(1071, 462), "\n")
	fmt.Print(ack(0, 0), " ", ack(1, 2), " ", ack(2, 3), " ", ack(3, 3), "\n")
	fmt.Print(power(2, 30), " ", power(3, 19), " ", power(-2, 31), "\n")
	fmt.Print(isEven(10), isOdd(10), isEven(7), isOdd(7), "\n")
	fmt.Print(hanoi(10, 1, 3, 2), "\n")
}
