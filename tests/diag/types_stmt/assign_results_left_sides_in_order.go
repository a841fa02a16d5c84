package main

func pair() (int, bool) {
	return 1, true
}

func main() {
	var s string
	s, z = pair()
}
