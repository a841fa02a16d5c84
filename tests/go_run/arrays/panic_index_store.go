package main

import "fmt"

type T struct {
	name string
	v    [2][3]int
}

func main() {
	var t T
	j := 3
	t.v[1][2] = 7
	fmt.Println(t)
	t.v[1][j] = 8
	fmt.Println(t)
}
