package main

type S struct {
	next *S
}

func main() {
	p := new(S)
	p.next.y
}
