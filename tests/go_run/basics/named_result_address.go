package main

import "fmt"

type P struct{ X int }

var seen *P
var count *int

// The named results' addresses outlive the call: return's values must be in
// them when the function returns.
func make2() (n int, p P) {
	seen = &p
	count = &n
	return 7, P{34}
}

func bare() (p P) {
	seen = &p
	p.X = 5
	return
}

func main() {
	n, p := make2()
	fmt.Println(n, p, *seen, *count)
	q := bare()
	fmt.Println(q, *seen)
}
