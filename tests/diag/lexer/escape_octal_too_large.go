package main

func main() {
	x := "\400"
}
