package main

import "fmt"

type table struct {
	name   string
	counts map[int]int
}

func main() {
	t := table{name: "t"}
	v, ok := t.counts[3]
	fmt.Println(t, v, ok)
	t.counts[3]++
	fmt.Println("not reached")
}
