package main

import "fmt"

// Functions with several results.
func divmod(a int, b int) (int, int) {
	return a / b, a % b
}

func minmax(a int, b int) (int, int, bool) {
	if a < b {
		return a, b, true
	}
	return b, a, false
}

func main() {
	q, r := divmod(17, 5)
	fmt.Print("17 = 5*", q, " + ", r, "\n")
	fmt.Print(minmax(9, 4))
	fmt.Print("\n")
	lo, hi, ordered := minmax(2, 3)
	fmt.Print(lo, hi, ordered, "\n")
}
