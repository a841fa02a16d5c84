package main

import "fmt"

// Optimised Go mode: s[i] in the counted loop and in the range loop has no
// index check (no call of _rt.bounds0); at(s, k) keeps its check.

func sum(s []int) int {
	t := 0
	for i := 0; i < len(s); i++ {
		t += s[i]
	}
	return t
}

func double(s []int) {
	for i := range s {
		s[i] *= 2
	}
}

func at(s []int, k int) int {
	return s[k]
}

func main() {
	s := []int{1, 2, 3}
	double(s)
	fmt.Println(sum(s), at(s, 1))
}
