package main

func main() {
	p.f, y := 1, 2
}
