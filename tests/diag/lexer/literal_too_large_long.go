package main

func main() {
	x := 100000000000000000000000
}
