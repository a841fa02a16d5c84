package main

import "fmt"

func a() {
	x := 1
}

func b() {
	-true
}

func main() {
	fmt.Print(1)
}
