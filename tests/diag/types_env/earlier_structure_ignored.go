package main

type S struct {
	x int
	x int
}

type S struct {
	x int
}

func main() {
}
