package main

import "fmt"

// i moves past the end in the body
func main() {
	s := []int{1, 2, 3, 4}
	for i := 0; i < len(s); i++ {
		i += 2
		fmt.Println(s[i])
	}
}
