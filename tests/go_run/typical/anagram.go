package main

import "fmt"

func key(s string) [26]int {
	var k [26]int
	for _, r := range s {
		if r >= 'a' && r <= 'z' {
			k[r-'a']++
		}
	}
	return k
}

func main() {
	words := []string{"listen", "silent", "enlist", "google", "gogole", "cat", "act", "dog"}
	groups := map[[26]int][]string{}
	var order [][26]int
	for _, w := range words {
		k := key(w)
		if _, ok := groups[k]; !ok {
			order = append(order, k)
		}
		groups[k] = append(groups[k], w)
	}
	for _, k := range order {
		fmt.Println(groups[k])
	}
}
