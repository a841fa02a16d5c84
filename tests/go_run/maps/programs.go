package main

import "fmt"

// Word frequencies of a text.
func frequencies(text string) map[string]int {
	freq := map[string]int{}
	word := ""
	for _, r := range text + " " {
		if r == ' ' || r == ',' || r == '.' {
			if word != "" {
				freq[word]++
			}
			word = ""
			continue
		}
		if r >= 'A' && r <= 'Z' {
			r += 'a' - 'A'
		}
		word += string(r)
	}
	return freq
}

// Fibonacci numbers, memoised.
var memo = map[int]uint32{}

func fib(n int) uint32 {
	if n < 2 {
		return uint32(n)
	}
	if v, ok := memo[n]; ok {
		return v
	}
	v := fib(n-1) + fib(n-2)
	memo[n] = v
	return v
}

// Breadth-first distances in a graph of adjacency lists.
func distances(edges map[string][]string, from string) map[string]int {
	dist := map[string]int{from: 0}
	queue := []string{from}
	for len(queue) > 0 {
		n := queue[0]
		queue = queue[1:]
		for _, m := range edges[n] {
			if _, seen := dist[m]; !seen {
				dist[m] = dist[n] + 1
				queue = append(queue, m)
			}
		}
	}
	return dist
}

// Two indices whose values add up to the target.
func twoSum(xs []int, target int) (int, int) {
	at := make(map[int]int, len(xs))
	for i, x := range xs {
		if j, ok := at[target-x]; ok {
			return j, i
		}
		at[x] = i
	}
	return -1, -1
}

// Words grouped by their sorted letters.
func anagrams(words []string) map[string][]string {
	groups := map[string][]string{}
	for _, w := range words {
		b := []byte(w)
		for i := 1; i < len(b); i++ {
			for j := i; j > 0 && b[j] < b[j-1]; j-- {
				b[j], b[j-1] = b[j-1], b[j]
			}
		}
		key := string(b)
		groups[key] = append(groups[key], w)
	}
	return groups
}

type set map[int]bool

func (s set) union(t set) set {
	u := set{}
	for k := range s {
		u[k] = true
	}
	for k := range t {
		u[k] = true
	}
	return u
}

func (s set) intersect(t set) set {
	u := set{}
	for k := range s {
		if t[k] {
			u[k] = true
		}
	}
	return u
}

type cell struct{ r, c int }

// The live cells of a glider after some steps of Life.
func life(cells map[cell]bool, steps int) map[cell]bool {
	for s := 0; s < steps; s++ {
		counts := map[cell]int{}
		for c := range cells {
			for dr := -1; dr <= 1; dr++ {
				for dc := -1; dc <= 1; dc++ {
					if dr != 0 || dc != 0 {
						counts[cell{c.r + dr, c.c + dc}]++
					}
				}
			}
		}
		next := map[cell]bool{}
		for c, n := range counts {
			if n == 3 || n == 2 && cells[c] {
				next[c] = true
			}
		}
		cells = next
	}
	return cells
}

func main() {
	f := frequencies("The cat and the dog. The END, and the end")
	fmt.Println(f, len(f))
	fmt.Println(fib(40), fib(47), len(memo))
	edges := map[string][]string{
		"a": {"b", "c"}, "b": {"d"}, "c": {"d", "e"}, "d": {"f"}, "e": {"f"}, "x": {"a"},
	}
	fmt.Println(distances(edges, "a"))
	fmt.Println(twoSum([]int{3, 9, 14, 2, 7, 11}, 9))
	fmt.Println(twoSum([]int{1, 2}, 100))
	fmt.Println(anagrams([]string{"listen", "silent", "enlist", "go", "og", "map", "pam", "x"}))
	a, b := set{1: true, 2: true, 3: true}, set{2: true, 3: true, 4: true}
	fmt.Println(a.union(b), a.intersect(b), len(a.intersect(set{})))
	glider := map[cell]bool{{0, 1}: true, {1, 2}: true, {2, 0}: true, {2, 1}: true, {2, 2}: true}
	fmt.Println(life(glider, 4))
}
