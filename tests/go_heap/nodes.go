package main

import "fmt"

type node struct {
	v    int
	next *node
}

func main() {
	fmt.Println("start")
	var head *node
	for i := 0; ; i++ {
		head = &node{i, head}
	}
}
