package main

func main() {
	x := "\8"
}
