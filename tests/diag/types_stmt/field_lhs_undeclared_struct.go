package main

func f(p *T) {
	p.x = 1
}

func main() {
}
