package main

import "fmt"

type Box struct {
	Name string
	Next *Box
	N    int
	Last *Box
}

// A nil pointer field of a structure held in a variable: the text before it
// (the blank, the field's name) is written whether the pointer is nil or not.
func main() {
	b := Box{Name: "b", N: 3}
	fmt.Println(b)
	fmt.Printf("%v %+v\n", b, b)
	s := fmt.Sprint(b, "|", &b)
	fmt.Println(s)
}
