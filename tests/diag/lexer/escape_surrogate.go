package main

func main() {
	x := "\uD800"
}
