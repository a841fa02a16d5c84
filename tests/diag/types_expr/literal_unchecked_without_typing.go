package main

func main() {
	x := 2147483648
}
