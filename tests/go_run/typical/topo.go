package main

import "fmt"

func main() {
	deps := map[string][]string{
		"app":    {"lib", "log"},
		"lib":    {"core"},
		"log":    {"core"},
		"core":   {},
		"extras": {"lib"},
	}
	indeg := map[string]int{}
	for k, vs := range deps {
		if _, ok := indeg[k]; !ok {
			indeg[k] = 0
		}
		for _, v := range vs {
			indeg[v]++
		}
	}
	var ready []string
	for _, k := range []string{"app", "core", "extras", "lib", "log"} {
		if indeg[k] == 0 {
			ready = append(ready, k)
		}
	}
	var order []string
	for len(ready) > 0 {
		n := ready[0]
		ready = ready[1:]
		order = append(order, n)
		for _, v := range deps[n] {
			indeg[v]--
			if indeg[v] == 0 {
				ready = append(ready, v)
			}
		}
	}
	fmt.Println(order, len(indeg))
}
