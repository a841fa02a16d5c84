package main

import "fmt"

func main() {
	i := 0
	i++
	i++
	i--
	fmt.Print(i, "\n")
	j := 10
	for k := 0; k < 5; k++ {
		j--
	}
	fmt.Print(j, " ")
	j++
	fmt.Print(j, "\n")
	var a, b, c int = 1, 2, 3
	a, b, c = c, a, b
	fmt.Print(a, b, c, "\n")
	a, b = b+c, a*c
	fmt.Print(a, " ", b, "\n")
	x, y := 5, 6
	x, z := y, x
	fmt.Print(x, y, z, "\n")
}
