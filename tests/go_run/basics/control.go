package main

import "fmt"

func fib(n int) int {
	if n < 2 {
		return n
	}
	return fib(n-1) + fib(n-2)
}

func divmod(a, b int) (int, int) {
	return a / b, a % b
}

func main() {
	x := 10
	s := "hello"
	for i := 0; i < x; i++ {
		if i%3 == 0 {
			continue
		}
		fmt.Print(i, " ")
	}
	fmt.Println()
	fmt.Println(fib(20), s+", world", len(s), s[1], s[1:3])
	q, r := divmod(17, 5)
	fmt.Println(q, r, q == 3, "a" < "b")
	var b byte = 250
	b += 10
	var u uint32 = 1 << 31
	fmt.Println(b, u, -7/2, -7%2, 1<<3)
	switch {
	case x > 5:
		fmt.Println("big")
		fallthrough
	case x > 2:
		fmt.Println("medium")
	default:
		fmt.Println("small")
	}
	println("to stderr", x)
}
