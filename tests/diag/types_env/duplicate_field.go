package main

type S struct {
	a int
	b bool
	a *U
}

func main() {
}
