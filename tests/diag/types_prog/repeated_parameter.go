package main

func f(a int, a bool) int {
	return a
}

func main() {
}
