package main

import "fmt"

// i < len(s) is one side of ||: it does not bound i
func main() {
	s := []int{1, 2}
	for i := 0; i < len(s) || i < 4; i++ {
		fmt.Println(s[i])
	}
}
