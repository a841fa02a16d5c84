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
	b := 1
	b, p.x = pair()
}
