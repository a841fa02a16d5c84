package main

import "fmt"

// Constants folded at compile time and constants used as immediates, at the
// edges of the 16-bit immediate and 32-bit ranges.

func id(x int) int { return x }

func main() {
	m := -2147483648
	M := 2147483647
	fmt.Print(m, M, -2147483647-1, "\n")
	fmt.Print(7/2, -7/2, 7/-2, -7/-2, 7%3, -7%3, 7%-3, -7%-3, "\n")
	a := id(-7)
	fmt.Print(a/2, a%2, a/4, a%4, a*8, a*1, a*0, a/1, a%1, "\n")
	fmt.Print(a*2+a*4+a*16+a*1024+a*65536, "\n")
	b := id(100000)
	fmt.Print(b*3, b/7, b%7, b+32767, b+32768, b-32768, b-32769, b+-32768, b+-32769, "\n")
	fmt.Print(b < 32767, b < 32768, b <= 32767, b <= 100000, b > 99999, b >= 100001, "\n")
	c := id(32767)
	fmt.Print(c < 32767, c <= 32767, c > 32766, c >= 32768, c == 32767, c != 32767, -32768 < c, "\n")
	d := id(-32768)
	fmt.Print(d < -32768, d <= -32768, d > -32769, d == -32768, 0 < d, 0 > d, 0 == d, d != 0, "\n")
	fmt.Print(1+2*3-4/2%3, (1+2)*(3-4)/2, -(-(5)), !true, !!true, true && false, true || false, "\n")
	e := id(65535)
	fmt.Print(e == 65535, e == 65536, e != 65535, e*16384, e*32767, "\n")
	n := 0
	for i := 0; i < 100000; i = i + 32768 {
		n++
	}
	fmt.Print(n, "\n")
	if 3 > 2 && 1 < 2 {
		fmt.Print("const if\n")
	}
	if 3 < 2 || false {
		fmt.Print("never\n")
	} else {
		fmt.Print("else\n")
	}
	// divisibility by powers of two, negative values included
	evens := 0
	for v := -9; v <= 9; v++ {
		if v%2 == 0 {
			evens++
		}
		if v%4 != 0 {
			evens = evens + 10
		}
		if 0 == v%8 {
			evens = evens + 100
		}
		if v%65536 == 0 || m%2 != 0 {
			evens = evens + 1000
		}
	}
	fmt.Print(evens, "\n")
	x := M
	x = x - 1
	fmt.Print(x, m+1, m/-2, M%-1, "\n")
}
