package main

func main() {
	c := 1 <= 2 && 3 >= 4 || 5 > 6
	c * 2
}
