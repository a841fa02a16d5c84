package main

func main() {
	x := true
	x - y
}
