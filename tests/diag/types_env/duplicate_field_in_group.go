package main

type S struct {
	x, y, x int
}

func main() {
}
