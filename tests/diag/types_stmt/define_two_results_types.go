package main

func pair() (int, bool) {
	return 1, true
}

func main() {
	a, b := pair()
	a + b
}
