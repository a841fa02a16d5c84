package main

import "fmt"

func main() {
	fmt.Println("start")
	var s []int
	for i := 0; ; i++ {
		s = append(s, i)
	}
}
