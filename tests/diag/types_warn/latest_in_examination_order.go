package main

import "fmt"

func main() {
	if true {
		x := 1
	} else {
		x := 2
	}
	fmt.Print(1)
}
