package main

import "fmt"

// A slice whose low bound passes its high one (here the string's length,
// as s[lo:] takes it): Go writes both bounds, "[5:2]".
func main() {
	s := "ab"
	lo := len(s) + 3
	fmt.Println(s[1:], s[2:])
	fmt.Println(s[lo:])
}
