package main

func main() {
	a, b := nil, x
}
