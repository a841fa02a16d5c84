package main

func main() {
	x := 0002147483648
}
