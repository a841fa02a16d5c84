package main

func f(p *T) {
	p.x
}

func main() {
}
