package main

import "fmt"

func main() {
	var p *[2]string
	n := 0
	for range p {
		n++
	}
	fmt.Println(n)
	for _, v := range p {
		fmt.Println(v)
	}
}
