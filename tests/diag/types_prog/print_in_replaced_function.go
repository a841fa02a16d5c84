package main

import "fmt"

func f() {
	fmt.Print(1)
}

func f() {
}

func main() {
	f()
}
