package main

func main() {
	x := x + 1
}
