package main

import "fmt"

type A struct {
	a int
	b int
	s string
}

type B struct {
	s string
	b int
	a int
	next *A
}

func two() (*A, *B) {
	x := new(A)
	x.b = 1
	y := new(B)
	y.b = 2
	y.next = x
	return x, y
}

func getB() *B {
	_, y := two()
	return y
}

func main() {
	p := new(A)
	p.b = 2
	{
		p := new(B)
		p.a = 5
		p.b = 6
		fmt.Print(p.a, p.b, "\n")
	}
	fmt.Print(p.b, p.a, "\n")
	x, y := two()
	fmt.Print(x.b, y.b, y.next.b, getB().b, getB().next.b, "\n")
	var q = getB()
	q.next.s = "deep"
	fmt.Print(q.next.s, q.next, "\n")
	var r, t = two()
	r.s = "r"
	fmt.Print(r, t.next, "\n")
	getB().next.a++
	for i := 0; i < 2; i++ {
		p := getB()
		p.a = p.b + i
		fmt.Print(p.a)
	}
	fmt.Print("\n")
}
