package main

func pair() (int, bool) {
	return 1, true
}

func main() {
	x := 1
	x = pair()
}
