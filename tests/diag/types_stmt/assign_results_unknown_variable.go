package main

func pair() (int, bool) {
	return 1, true
}

func main() {
	a := 1
	a, z = pair()
}
