package main

import "fmt"

type P struct {
	a [2]int
	s string
}

func main() {
	m := map[string][3]int{"a": {1, 2, 3}}
	v := m["a"]
	v[0] = 9
	m["b"] = v
	w := m["zz"]
	fmt.Println(m, v, w, len(m))
	for k, x := range m {
		x[1] = 100
		fmt.Println(k, x, m[k])
	}
	mp := map[int]P{1: {[2]int{1, 2}, "x"}}
	p := mp[1]
	p.a[0] = 5
	fmt.Println(mp, p)
}
