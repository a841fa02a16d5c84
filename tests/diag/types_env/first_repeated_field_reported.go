package main

type S struct {
	b int
	a int
	b bool
	a bool
}

func main() {
}
