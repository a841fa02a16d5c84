package main

import "fmt"

type K struct {
	a [2]int
	s string
}

func key(s string) [3]int {
	var k [3]int
	for _, r := range s {
		k[int(r)%3]++
	}
	return k
}

func main() {
	groups := map[[3]int][]string{}
	var order [][3]int
	for _, w := range []string{"abc", "bca", "aab", "cab", "bba", "zzz"} {
		k := key(w)
		if _, ok := groups[k]; !ok {
			order = append(order, k)
		}
		groups[k] = append(groups[k], w)
	}
	for _, k := range order {
		fmt.Println(k, groups[k])
	}
	fmt.Println(groups)
	mk := map[K]int{}
	mk[K{[2]int{1, 2}, "x"}]++
	mk[K{[2]int{1, 2}, "x"}]++
	mk[K{[2]int{2, 1}, "x"}]++
	delete(mk, K{[2]int{2, 1}, "x"})
	mk[K{}] = 7
	fmt.Println(mk, len(mk))
	for k, v := range mk {
		k.a[0] = 99
		_ = k
		_ = v
	}
	fmt.Println(mk)
}
