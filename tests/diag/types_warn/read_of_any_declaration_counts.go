package main

import "fmt"

func inner() {
	x := 1
	{
		x := 2
		fmt.Print(x)
	}
}

func outer() {
	x := 1
	{
		x := 2
	}
	fmt.Print(x)
}

func main() {
}
