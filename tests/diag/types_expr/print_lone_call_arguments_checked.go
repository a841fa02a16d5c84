package main

import "fmt"

func f(a int) {
	a++
}

func main() {
	fmt.Print(f(1, 2))
}
