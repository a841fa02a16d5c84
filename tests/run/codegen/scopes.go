package main

import "fmt"

func shadow(x int) int {
	y := x * 2
	if x > 0 {
		x := x + 100
		y = y + x
	}
	for i := 0; i < 2; i++ {
		x := i
		y = y + x
	}
	z := y + x
	return z
}

func blocks() {
	a := 1
	{
		a := 2
		{
			a := a + 10
			fmt.Print(a, " ")
		}
		fmt.Print(a, " ")
	}
	fmt.Print(a, "\n")
	s := "outer"
	if a == 1 {
		s := 5
		fmt.Print(s, " ")
	} else {
		s := true
		fmt.Print(s, " ")
	}
	fmt.Print(s, "\n")
	var n int = 3
	for n := 0; n < 3; n++ {
		fmt.Print(n)
	}
	fmt.Print(" ", n, "\n")
}

func main() {
	fmt.Print(shadow(5), " ", shadow(-1), "\n")
	blocks()
}
