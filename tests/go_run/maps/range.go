package main

import "fmt"

type point struct{ x, y int }

// The keys of a map in increasing order (range order is Go's choice).
func sortedKeys(m map[int]int) []int {
	keys := []int{}
	for k := range m {
		keys = append(keys, k)
	}
	for i := 1; i < len(keys); i++ {
		for j := i; j > 0 && keys[j] < keys[j-1]; j-- {
			keys[j], keys[j-1] = keys[j-1], keys[j]
		}
	}
	return keys
}

func main() {
	m := map[int]int{}
	for i := 0; i < 20; i++ {
		m[i*3%20] = i
	}
	// all three forms; sums do not depend on the order
	sk, sv, count := 0, 0, 0
	for k, v := range m {
		sk += k
		sv += v
	}
	for k := range m {
		sk -= k
	}
	for range m {
		count++
	}
	fmt.Println(sk, sv, count)
	for _, k := range sortedKeys(m) {
		fmt.Print(k, ":", m[k], " ")
	}
	fmt.Println()

	// range with = into existing variables, and _ for the key
	var k2, v2 int
	total := 0
	for k2, v2 = range map[int]int{5: 50} {
		total += k2 + v2
	}
	for _, v := range m {
		total += v
	}
	fmt.Println(k2, v2, total)

	// the value is a copy: changing it does not change the map
	pts := map[string]point{"a": {1, 2}}
	for _, p := range pts {
		p.x = 100
	}
	fmt.Println(pts)
	// writing through the key while ranging
	for k := range pts {
		pts[k] = point{7, 8}
	}
	fmt.Println(pts)

	// deleting during range: an entry deleted before it is reached is not seen
	d := map[int]bool{}
	for i := 0; i < 100; i++ {
		d[i] = true
	}
	seen := 0
	for k := range d {
		seen++
		delete(d, k)
		delete(d, 99-k)
	}
	fmt.Println(seen, len(d))

	// deleting everything, then adding again, while ranging: no crash, and
	// every original key is seen at most once
	e := map[int]int{1: 1, 2: 2, 3: 3}
	visits := 0
	for k := range e {
		visits++
		if visits > 100 {
			break
		}
		for j := range e {
			delete(e, j)
		}
		e[k+10] = k
	}
	fmt.Println(visits <= 100, len(e) >= 1)

	// adding during range (the table grows under the loop): it ends, every
	// old key is seen once
	g := map[int]int{}
	for i := 0; i < 8; i++ {
		g[i] = 0
	}
	old := 0
	for k := range g {
		if k < 8 {
			old++
			for j := 0; j < 50; j++ {
				g[1000+k*50+j] = j
			}
		}
	}
	fmt.Println(old, len(g))

	// break, continue, labels
	h := map[string]int{"a": 1, "b": 2, "c": 3, "d": 4}
	odd := 0
	for _, v := range h {
		if v%2 == 0 {
			continue
		}
		odd += v
	}
	found := false
outer:
	for k := range h {
		for _, r := range k {
			if r == 'c' {
				found = true
				break outer
			}
		}
	}
	fmt.Println(odd, found)

	// a nil map and an emptied one range zero times
	var nm map[string][]int
	for k, v := range nm {
		fmt.Println(k, v)
	}
	for k := range h {
		delete(h, k)
	}
	for k := range h {
		fmt.Println("left", k)
	}
	fmt.Println(len(h), h)

	// range over a map made by a call: evaluated once
	calls := 0
	for range make(map[int]int, 10) {
		calls++
	}
	for k, v := range made(&calls) {
		fmt.Println(k, v, calls)
	}
}

func made(n *int) map[string]int {
	*n++
	return map[string]int{"only": *n}
}
