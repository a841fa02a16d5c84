package main

type S struct {
	x    int
	next *S
}

func main() {
	p := new(S)
	p.next = nil
}
