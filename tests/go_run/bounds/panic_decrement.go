package main

import "fmt"

// i counts down from 0: the test i < len(s) holds for -1
func main() {
	s := []int{1, 2}
	for i := 0; i < len(s); i-- {
		fmt.Println(s[i])
	}
}
