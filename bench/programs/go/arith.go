package main

import "fmt"

// Integer loops and arithmetic: digit sums, a checksum of products and
// remainders by variables, and perfect numbers by divisor sums.
func digitSum(n int) int {
	s := 0
	for n > 0 {
		s += n % 10
		n /= 10
	}
	return s
}

func divisorSum(n int) int {
	s := 1
	for d := 2; d*d <= n; d++ {
		if n%d == 0 {
			s += d
			if e := n / d; e != d {
				s += e
			}
		}
	}
	return s
}

func main() {
	digits := 0
	for i := 0; i < 20000; i++ {
		digits += digitSum(i)
	}
	check := 0
	for i := 1; i < 300; i++ {
		for j := 1; j < 100; j++ {
			check = (check*31 + i*j + i%j - j/i) & 0xffffff
		}
	}
	perfect := 0
	last := 0
	for n := 2; n < 10000; n++ {
		if divisorSum(n) == n {
			perfect++
			last = n
		}
	}
	fmt.Println("digit sums:", digits)
	fmt.Println("checksum:", check)
	fmt.Println("perfect numbers:", perfect, "the largest", last)
}
