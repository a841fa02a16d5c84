package main

type S struct {
	a int
}

func main() {
	p := new(S)
	p.x
}
