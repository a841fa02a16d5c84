package main

import "fmt"

func f(a int, b int) {
	fmt.Print(a)
}

func main() {
	f(1, 2)
}
