package main

import "fmt"

func main() {
	var a [3]int
	for i := 0; i < 6; i++ {
		a[i%3] += i
		fmt.Println(a)
		if i == 4 {
			fmt.Println(a[i+1])
		}
	}
}
