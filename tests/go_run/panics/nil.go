package main

import "fmt"

type T struct{ a, b int }

func main() {
	var p *T
	fmt.Println("start")
	fmt.Println(p.b)
}
