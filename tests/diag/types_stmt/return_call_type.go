package main

func pair() (int, bool) {
	return 1, true
}

func g() (int, int) {
	return pair()
}

func main() {
}
