package main

func main() {
	-true
}

type S struct {
	a int
	a int
}
