package main

import "fmt"

type S struct {
	v int
}

func main() {
	var a int = 3
	var b, c = 4, "c"
	var d, e int
	var f, g bool = true, false
	var h = new(S)
	h.v = a + b
	fmt.Print(a, b, c, d, e, f, g, h, "\n")
	x := 1
	x, y := 2, 3
	fmt.Print(x, y, "\n")
	{
		x, z := y, x
		fmt.Print(x, z, "\n")
	}
	fmt.Print(x, "\n")
	var k int = 10
	{
		var k int = 20
		var m int = k + 1
		fmt.Print(k, m, " ")
	}
	fmt.Print(k, "\n")
	for i := 0; i < 3; i++ {
		var acc int = i * i
		t := acc + 1
		fmt.Print(acc, t, " ")
	}
	fmt.Print("\n")
	q := h
	{
		h := new(S)
		h.v = 100
		fmt.Print(h.v, q.v, " ")
	}
	fmt.Print(h.v, "\n")
}
