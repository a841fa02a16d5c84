package main

func main() {
	b := 1 < 2
	b + 1
}
