package main

import "fmt"

func f(a int) {
	a := 2
}

func main() {
	f(1)
	fmt.Print(1)
}
