package main

func main() {
	x := "\xG0"
}
