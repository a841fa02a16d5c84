package main

func main() {
	x := "\x4"
}
