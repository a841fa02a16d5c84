package main

import "fmt"

func main() {
	fmt.Print(3000000000)
}
