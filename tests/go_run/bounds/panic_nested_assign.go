package main

import "fmt"

// s is assigned in a loop and a switch nested in the body
func main() {
	s := []int{5, 6, 7}
	for i := range s {
		for j := 0; j < 1; j++ {
			switch {
			case i == 1:
				s = s[:1]
			}
		}
		fmt.Println(s[i])
	}
}
