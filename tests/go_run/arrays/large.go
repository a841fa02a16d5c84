package main

import "fmt"

const n = 1000

// a million elements: compiled to loops, run once
var million [1000000]int32

type Big struct {
	tag  string
	data [n]int
}

func total(b Big) int {
	t := 0
	for _, v := range b.data {
		t += v
	}
	b.data[0] = -1
	return t
}

func fill(k int) [n]int {
	var r [n]int
	for i := range r {
		r[i] = i * k
	}
	return r
}

func main() {
	million[999999] = 7
	million[0] = million[999999] * 2
	fmt.Println(million[0], million[1], million[999999], len(million))
	var a [n]int32
	for i := range a {
		a[i] = int32(i)
	}
	b := a
	b[0] = -1
	fmt.Println(a == b, a[n-1], b[0], len(a))
	b[0] = 0
	fmt.Println(a == b)
	a = [n]int32{}
	fmt.Println(a[n-1], a == [n]int32{}, a == b)
	var big Big
	big.tag = "big"
	for i := 0; i < n; i += 10 {
		big.data[i] = 1
	}
	fmt.Println(total(big), big.data[0], big.tag)
	other := big
	fmt.Println(other == big)
	other.data[n-1] = 2
	fmt.Println(other == big)
	f := fill(3)
	fmt.Println(f[n-1], len(f))
	s := f[n-3:]
	s[2] = 9
	fmt.Println(s, f[n-1])
}
