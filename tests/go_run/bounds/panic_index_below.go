package main

import "fmt"

// s[i-2] from i := 1: the first is s[-1]
func main() {
	s := []int{1, 2, 3}
	for i := 1; i < len(s); i++ {
		fmt.Println(s[i-1], s[i-2])
	}
}
