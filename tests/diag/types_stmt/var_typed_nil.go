package main

type S struct {
	x    int
	next *S
}

func main() {
	var p *S = nil
}
