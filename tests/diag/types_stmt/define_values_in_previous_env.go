package main

func main() {
	x := 1
	x, y := "s", x
	y + x
}
