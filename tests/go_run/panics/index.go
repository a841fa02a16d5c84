package main

import "fmt"

func main() {
	s := "abc"
	i := 5
	fmt.Println("before")
	fmt.Println(s[i])
}
