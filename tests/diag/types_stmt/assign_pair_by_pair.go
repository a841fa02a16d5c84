package main

func main() {
	a, z = 2, -true
}
