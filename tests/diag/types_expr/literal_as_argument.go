package main

func f(a int) {
	a++
}

func main() {
	f(4294967296)
}
