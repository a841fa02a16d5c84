package main

type B struct {
	x int
	x int
}

type A struct {
	p *Nope
}

func main() {
}
