package main

import "fmt"

func main() {
	fmt.Println("start")
	big := "x"
	for len(big) < 1000 {
		big += big
	}
	n := 0
	for {
		n += len(big + fmt.Sprint(n))
	}
}
