package main

import "fmt"

func check(n int) int {
	if n > 10 {
		panic("too big")
	}
	return n
}

func main() {
	fmt.Println(check(3))
	fmt.Println(check(30))
}
