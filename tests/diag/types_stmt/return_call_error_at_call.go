package main

func pair() (int, bool) {
	return 1, true
}

func g() (int, bool) {
	return pair(1)
}

func main() {
}
