package main

func main() {
	a, b, c := nil, 1
}
