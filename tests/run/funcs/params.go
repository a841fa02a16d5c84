package main

import "fmt"

type Acc struct {
	total int
	calls int
}

func weigh(a int, b int, c int, d int, e int, f int, g int, h int) int {
	return a*1 + b*2 + c*3 + d*4 + e*5 + f*6 + g*7 + h*8
}

func pick(flag bool, yes string, no string) string {
	if flag {
		return yes
	}
	return no
}

func add(acc *Acc, n int) {
	acc.total = acc.total + n
	acc.calls++
}

func later(n int) int {
	return helper(n) * 2
}

func helper(n int) int {
	return n + 100
}

func sub(a int, b int) int {
	return a - b
}

func main() {
	fmt.Print(weigh(1, 2, 3, 4, 5, 6, 7, 8), " ", weigh(8, 7, 6, 5, 4, 3, 2, 1), "\n")
	fmt.Print(pick(true, "yes", "no"), pick(false, "yes", "no"), pick(3 > 2, "!", "?"), "\n")
	acc := new(Acc)
	for i := 1; i <= 10; i++ {
		add(acc, i*i)
	}
	fmt.Print(acc.total, " ", acc.calls, " ", acc, "\n")
	fmt.Print(later(1), " ", sub(later(2), helper(3)), " ", sub(sub(10, 3), sub(5, 1)), "\n")
	fmt.Print(weigh(sub(9, 8), helper(-98), 3, fib2(4), 5, 6, sub(14, 7), later(-96)), "\n")
}

func fib2(n int) int {
	a, b := 0, 1
	for i := 0; i < n; i++ {
		a, b = b, a+b
	}
	return a
}
