package main

import "fmt"

func f(_ int, _ bool) {
}

func main() {
	_ := 5
	var _ = 6
	f(1, true)
	fmt.Print(1)
}
