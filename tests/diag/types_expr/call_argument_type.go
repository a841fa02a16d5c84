package main

func f(a int) {
	a++
}

func main() {
	f(true)
}
