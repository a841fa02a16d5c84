package main

func f(a int) {
	a++
}

func main() {
	x := f(1, -true)
}
