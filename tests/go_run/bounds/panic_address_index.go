package main

import "fmt"

// i changed through a pointer to it
func main() {
	s := []int{1, 2, 3}
	for i := 0; i < len(s); i++ {
		p := &i
		*p += 5
		fmt.Println(s[i])
	}
}
