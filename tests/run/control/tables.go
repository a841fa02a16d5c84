package main

import "fmt"

func pad(n int) {
	if n < 10 {
		fmt.Print("  ")
	} else if n < 100 {
		fmt.Print(" ")
	}
	fmt.Print(n)
}

func main() {
	for i := 1; i <= 9; i++ {
		for j := 1; j <= 9; j++ {
			pad(i * j)
			if j < 9 {
				fmt.Print(" ")
			}
		}
		fmt.Print("\n")
	}
	for row := 1; row <= 5; row++ {
		for s := 0; s < 5-row; s++ {
			fmt.Print(" ")
		}
		for k := 0; k < 2*row-1; k++ {
			if k%2 == 0 {
				fmt.Print("*")
			} else {
				fmt.Print("-")
			}
		}
		fmt.Print("\n")
	}
	n := 0
	for {
		n++
		if n*n*n > 5000 {
			fmt.Print("first cube above 5000: ", n, "\n")
			return
		}
	}
}
