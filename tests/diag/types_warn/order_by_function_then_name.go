package main

import "fmt"

func zz() {
	b := 1
	a := 2
}

func aa() {
	y := 1
	x := 2
}

func main() {
	fmt.Print(1)
}
