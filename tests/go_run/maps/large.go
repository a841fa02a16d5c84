package main

import "fmt"

func main() {
	// many int keys: growth from the smallest table, lookups, deletions
	m := map[int]int{}
	const n = 20000
	for i := 0; i < n; i++ {
		m[i*7919%n] = i
	}
	sum := 0
	for i := 0; i < n; i += 3 {
		sum += m[i]
	}
	for i := 0; i < n; i += 2 {
		delete(m, i)
	}
	_, odd := m[n-1]
	_, even := m[n-2]
	fmt.Println(len(m), sum, odd, even)
	for i := 0; i < n; i += 4 {
		m[i] = -i
	}
	total := 0
	for k, v := range m {
		total += k ^ v
	}
	fmt.Println(len(m), total)

	// string keys made at run time
	s := map[string]int{}
	for i := 0; i < 2000; i++ {
		k := fmt.Sprint("k", i%700)
		s[k] += i
	}
	fmt.Println(len(s), s["k0"], s["k699"], s["k700"])

	// structure keys
	type key struct {
		a, b int
		s string
	}
	st := map[key]int{}
	for i := 0; i < 1000; i++ {
		st[key{i % 10, i % 7, fmt.Sprint(i % 3)}]++
	}
	fmt.Println(len(st), st[key{0, 0, "0"}], st[key{9, 6, "2"}])
}
