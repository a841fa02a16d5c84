package main

import "fmt"

func main() {
	// make's hint: any integer type; a negative one is taken as none
	// (Go 1.19's makemap ignores it)
	for _, n := range []int{0, 1, 100, -1, -1000} {
		m := make(map[int]int, n)
		m[n] = n
		fmt.Println(len(m), m)
	}
	var u8 uint8 = 200
	var i16 int16 = -5
	a := make(map[string]bool, u8)
	b := make(map[string]bool, i16)
	a["x"], b["y"] = true, false
	fmt.Println(a, b)
	// a large hint, then more entries than it
	c := make(map[int]int, 1000)
	for i := 0; i < 3000; i++ {
		c[i%2000] += i
	}
	fmt.Println(len(c), c[0], c[1999])
}
