package main

import "fmt"

func main() {
	m := map[string]map[string]int{"a": {}}
	m["a"]["x"] = 1
	fmt.Println(m)
	m["b"]["x"] += 2
	fmt.Println("not reached")
}
