package main

import "fmt"

// SPIM loads its exception handler before the program: __start and __eoth
// are global labels there; its other labels are local to it and free.

func __start(x int) int { return x + 1 }

func __eoth() int { return 2 }

func ret(n int) int {
	if n == 0 {
		return 0
	}
	return n + ret(n-1)
}

func ok_pc() bool { return true }

func s1(s string) string { return s }

func __excp() int { return __start(__eoth()) }

func __m1_(a int, b int) (int, int) { return b, a }

func __e12_() int { return 12 }

func main() {
	fmt.Print(__start(0), __eoth(), "\n")
	fmt.Print(ret(4), " ", ok_pc(), " ", s1("s1"), " ", __excp(), "\n")
	x, y := __m1_(1, 2)
	fmt.Print(x, y, __e12_(), "\n")
}
