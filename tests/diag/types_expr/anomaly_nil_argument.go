package main

type S struct {}

func f(p *S) *S {
	return p
}

func main() {
	f(nil)
}
