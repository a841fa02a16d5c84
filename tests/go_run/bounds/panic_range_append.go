package main

import "fmt"

// range reads s once; s becomes shorter by an append in the body
func main() {
	s := []int{1, 2, 3, 4}
	for i, v := range s {
		if i == 2 {
			s = append(s[:1], v)
		}
		fmt.Println(s[i])
	}
}
