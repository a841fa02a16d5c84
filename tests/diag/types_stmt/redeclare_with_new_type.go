package main

func main() {
	x := 1
	x := "s"
	x + 1
}
