package main

func main() {
	n := 7 / 2 % 3 - 1
	!n
}
