package main

import "fmt"

func main() {
	s := "abcd"
	for i := range s {
		s = s[1:]
		fmt.Println(s[i])
	}
}
