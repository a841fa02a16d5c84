package main

import "fmt"

func main() {
	a := [3]int{1, 2, 3}
	n := 2
	fmt.Println(a[1:n], a[n:])
	n = 4
	fmt.Println(a[:n])
}
