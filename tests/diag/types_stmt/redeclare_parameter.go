package main

func f(a int) {
	a := true
	a + 1
}

func main() {
}
