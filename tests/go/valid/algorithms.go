package main

import (
	"fmt"
	"strings"
)

const (
	Small = iota * 10
	Medium
	Large
	_
	Huge = 1 << 40
)

const hex, oct, bin, old = 0xFF_FF, 0o17, 0b1010_1010, 017

func gcd(a, b int) int {
	for b != 0 {
		a, b = b, a%b
	}
	return a
}

func sieve(n int) (primes []int) {
	composite := make([]bool, n+1)
	for i := 2; i <= n; i++ {
		if composite[i] {
			continue
		}
		primes = append(primes, i)
		for j := i * i; j <= n; j += i {
			composite[j] = true
		}
	}
	return
}

func quicksort(xs []int) {
	if len(xs) < 2 {
		return
	}
	p, i := xs[len(xs)/2], 0
	j := len(xs) - 1
	for i <= j {
		for xs[i] < p {
			i++
		}
		for xs[j] > p {
			j--
		}
		if i <= j {
			xs[i], xs[j] = xs[j], xs[i]
			i, j = i+1, j-1
		}
	}
	quicksort(xs[:j+1])
	quicksort(xs[i:])
}

func sum(xs ...int) (total int) {
	for _, x := range xs {
		total += x
	}
	return total
}

func bits(x uint) (n int) {
	for ; x != 0; x &^= x & -x {
		n++
	}
	return
}

func main() {
	fmt.Println(gcd(84, 36), sieve(30), Medium, Large, Huge)
	xs := []int{5, 2, 8, 1, 9, 3}
	quicksort(xs)
	fmt.Println(xs, sum(xs...), sum(), bits(255), hex, oct, bin, old)
	var b strings.Builder
	for i := range [3]int{} {
		b.WriteString(fmt.Sprint(i))
	}
	fmt.Println(b.String(), 'a', '\n', '\x41', '\u00e9', "tab\there", `raw\n`, 1.5e3, 2i, 0x1p-2)
	x := -5
	fmt.Println(x<<2, x>>1, ^x, !(x > 0) && x != 3 || false, x%3, x/2|1, x^3&^1)
}
