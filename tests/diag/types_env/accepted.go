package main

type A struct {
	b    *B
	self *A
}

type B struct {
	a *A
}

func f(p *T) *T {
	return p
}

func main() {
	A := 1
	main := A + 1
	main++
}
