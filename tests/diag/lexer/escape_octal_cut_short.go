package main

func main() {
	x := "\12"
}
