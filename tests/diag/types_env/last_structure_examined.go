package main

type S struct {
	x int
}

type S struct {
	y int
	y int
}

func main() {
}
