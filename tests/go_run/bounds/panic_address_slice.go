package main

import "fmt"

// s changed through a pointer to it
func main() {
	s := []int{1, 2, 3}
	p := &s
	for i := 0; i < len(s); i++ {
		*p = (*p)[:0]
		fmt.Println(s[i])
	}
}
