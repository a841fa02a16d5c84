package main

import "fmt"

func main() {
	var b, a int
	var c = 1
	fmt.Print(1)
}
