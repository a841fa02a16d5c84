package main

import "fmt"

func main() {
	var p *[3]int
	q := &[3]int{4, 5, 6}
	fmt.Println(q[:], q[1:])
	fmt.Println(p[:])
}
