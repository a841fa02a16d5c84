package main

type S struct {
	a *U
	a int
}

func main() {
}
