package main

type S struct {
	a int
}

type S struct {
	b int
}

func main() {
	p := new(S)
	p.a++
}
