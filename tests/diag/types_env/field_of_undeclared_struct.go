package main

type S struct {
	p *T
}

func main() {
}
