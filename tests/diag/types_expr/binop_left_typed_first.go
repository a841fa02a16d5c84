package main

func main() {
	y := true
	x % y
}
