package main

func pair() (int, bool) {
	return 1, true
}

type S struct {
	x    int
	next *S
}

func main() {
	p := new(S)
	p.y, p.x = pair()
}
