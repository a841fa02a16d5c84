package main

import "fmt"

func pair(a int) (int, int) {
	return a, a + 1
}

func main() {
	x, y := pair(3)
	fmt.Print(x, "-", y, "\n")
}
