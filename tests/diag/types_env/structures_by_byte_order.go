package main

type a struct {
	x int
	x int
}

type Z struct {
	p *Nope
}

func main() {
}
