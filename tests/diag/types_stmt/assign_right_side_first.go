package main

func main() {
	z = -true
}
