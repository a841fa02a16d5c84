package main

type B struct {
	p *Nope
}

type A struct {
	x int
	x int
}

func main() {
}
