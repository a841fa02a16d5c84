package main

func pair() (int, bool) {
	return 1, true
}

func main() {
	var x, y int
	x, y = pair()
}
