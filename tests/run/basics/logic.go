package main

import "fmt"

func main() {
	a, b := 3, 7
	fmt.Print(a < b, a <= b, a > b, a >= b, a == b, a != b, "\n")
	fmt.Print(a < a, a <= a, a > a, a >= a, a == a, a != a, "\n")
	t := a < b
	f := !t
	fmt.Print(t && f, t || f, !t || !f, t && !f, !!t, "\n")
	fmt.Print(f || t && f, (f || t) && f, !(a < b) || a+4 == b, "\n")
	fmt.Print(-1 < 0, -2147483648 < 2147483647, 0-1 >= -1, "\n")
	var ok bool = a*b == 21 && a+b != 11
	fmt.Print(ok, " ", !ok, "\n")
	n := 0
	for i := -3; i <= 3; i++ {
		pos := i > 0
		even := i%2 == 0
		if pos && even || !pos && !even {
			n = n*10 + i + 5
		}
	}
	fmt.Print(n, "\n")
}
