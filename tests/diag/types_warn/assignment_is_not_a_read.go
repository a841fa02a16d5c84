package main

import "fmt"

func main() {
	x := 1
	x = 2
	fmt.Print(1)
}
