package main

import "fmt"

func main() {
}

func never() {
	fmt.Print(1)
}
