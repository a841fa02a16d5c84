package main

func f() {
	x := 1
}

func main(y int) {
}
