package main

import "fmt"

func main() {
	var a [5]byte
	var u uint = 4294967295
	fmt.Println(a[u%5])
	fmt.Println(a[u])
}
