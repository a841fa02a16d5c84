package main

func main(a int) {
	a++
}

func z() {
	-true
}
