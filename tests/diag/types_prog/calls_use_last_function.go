package main

func f(a int) {
	a++
}

func f() {
}

func main() {
	f(1)
}
