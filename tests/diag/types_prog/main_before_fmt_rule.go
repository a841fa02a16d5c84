package main

import "fmt"

func main(a int) {
	a++
}
