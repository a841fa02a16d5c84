package main

import "fmt"

func main() {
	x := 1
	x++
	y := 1
	y--
	fmt.Print(1)
}
