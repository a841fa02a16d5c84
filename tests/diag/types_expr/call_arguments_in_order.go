package main

func g(a int, b bool) {
	a++
	!b
}

func main() {
	g(true, 1)
}
