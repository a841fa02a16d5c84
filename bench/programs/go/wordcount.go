package main

import "fmt"

// Word counts: 20,000 words drawn (skewed) from a vocabulary of 300 made-up
// words, counted in a map[string]int; the counts of the counts in a
// map[int]int; the ten most frequent words (the keys sorted by count, then
// by word); the rare words deleted; lookups with v, ok := m[k].
var seed uint32 = 7

func rnd(n int) int {
	seed = seed*1664525 + 1013904223
	return int(seed>>8) % n
}

func makeWord() string {
	b := make([]byte, 2+rnd(6))
	for i := range b {
		b[i] = byte('a' + rnd(26))
	}
	return string(b)
}

// before tells whether word a comes before word b: a higher count first.
func before(counts map[string]int, a, b string) bool {
	if counts[a] != counts[b] {
		return counts[a] > counts[b]
	}
	return a < b
}

func main() {
	vocab := make([]string, 300)
	for i := range vocab {
		vocab[i] = makeWord()
	}
	counts := make(map[string]int)
	for i := 0; i < 20000; i++ {
		k := rnd(300)
		if rnd(2) == 0 {
			k /= 4
		}
		counts[vocab[k]]++
	}
	freq := map[int]int{}
	for _, c := range counts {
		freq[c]++
	}
	words := make([]string, 0, len(counts))
	for w := range counts {
		words = append(words, w)
	}
	for i := 1; i < len(words); i++ {
		for j := i; j > 0 && before(counts, words[j], words[j-1]); j-- {
			words[j], words[j-1] = words[j-1], words[j]
		}
	}
	fmt.Println(len(counts), len(freq))
	for _, w := range words[:10] {
		fmt.Println(w, counts[w])
	}
	for _, w := range words {
		if counts[w] < 40 {
			delete(counts, w)
		}
	}
	total, missing := 0, 0
	for _, w := range vocab {
		if c, ok := counts[w]; ok {
			total += c
		} else {
			missing++
		}
	}
	fmt.Println(len(counts), total, missing)
}
