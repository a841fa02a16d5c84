package main

func f() (int, bool) {
	return 1, 2
}

func main() {
}
