package main

func main() {
	x := 0 - 2147483648
}
