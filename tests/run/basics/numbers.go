package main

import "fmt"

func digitSum(n int) int {
	s := 0
	for n > 0 {
		s = s + n%10
		n = n / 10
	}
	return s
}

func reverse(n int) int {
	r := 0
	for n > 0 {
		r = r*10 + n%10
		n = n / 10
	}
	return r
}

func isqrt(n int) int {
	if n < 2 {
		return n
	}
	x := n
	y := n/2 + n%2
	for y < x {
		x = y
		y = (x + n/x) / 2
	}
	return x
}

func factor(n int) {
	fmt.Print(n, " =")
	d := 2
	for n > 1 {
		if n%d == 0 {
			fmt.Print(" ", d)
			n = n / d
		} else {
			d++
		}
	}
	fmt.Print("\n")
}

func main() {
	fmt.Print(digitSum(987654321), " ", reverse(12345), " ", reverse(1200), "\n")
	for n := 0; n < 200; n = n + 7 {
		if n == reverse(n) {
			fmt.Print(n, " is a palindrome\n")
		}
	}
	fmt.Print(isqrt(0), isqrt(1), isqrt(15), isqrt(16), isqrt(1000000), isqrt(2147483647), "\n")
	factor(360)
	factor(97)
	factor(2147483646)
	lcm := 1
	for k := 1; k <= 20; k++ {
		g, b := lcm, k
		for b != 0 {
			g, b = b, g%b
		}
		lcm = lcm / g * k
	}
	fmt.Print("lcm 1..20 = ", lcm, "\n")
}
