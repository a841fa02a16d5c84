package main

import "fmt"

type entry struct {
	word  string
	count int
}

// words splits a line at blanks.
func words(line string) []string {
	var out []string
	start := -1
	for i := 0; i <= len(line); i++ {
		if i == len(line) || line[i] == ' ' {
			if start >= 0 {
				out = append(out, line[start:i])
				start = -1
			}
		} else if start < 0 {
			start = i
		}
	}
	return out
}

func insertionSort(xs []int) {
	for i := 1; i < len(xs); i++ {
		for j := i; j > 0 && xs[j] < xs[j-1]; j-- {
			xs[j], xs[j-1] = xs[j-1], xs[j]
		}
	}
}

func mergeSort(xs []int) []int {
	if len(xs) <= 1 {
		return xs
	}
	mid := len(xs) / 2
	a, b := mergeSort(xs[:mid]), mergeSort(xs[mid:])
	out := make([]int, 0, len(xs))
	for len(a) > 0 && len(b) > 0 {
		if a[0] <= b[0] {
			out, a = append(out, a[0]), a[1:]
		} else {
			out, b = append(out, b[0]), b[1:]
		}
	}
	return append(append(out, a...), b...)
}

func search(xs []int, v int) int {
	lo, hi := 0, len(xs)
	for lo < hi {
		m := (lo + hi) / 2
		if xs[m] < v {
			lo = m + 1
		} else {
			hi = m
		}
	}
	return lo
}

func sieve(n int) []int {
	composite := make([]bool, n+1)
	var primes []int
	for i := 2; i <= n; i++ {
		if composite[i] {
			continue
		}
		primes = append(primes, i)
		for j := i * i; j <= n; j += i {
			composite[j] = true
		}
	}
	return primes
}

func multiply(a, b [][]int) [][]int {
	out := make([][]int, len(a))
	for i := range out {
		out[i] = make([]int, len(b[0]))
		for j := range out[i] {
			for k := range b {
				out[i][j] += a[i][k] * b[k][j]
			}
		}
	}
	return out
}

type stack struct{ items []int }

func (s *stack) push(v int) { s.items = append(s.items, v) }
func (s *stack) pop() int {
	v := s.items[len(s.items)-1]
	s.items = s.items[:len(s.items)-1]
	return v
}

// rpn evaluates a reverse Polish expression of one-digit numbers.
func rpn(expr string) int {
	var s stack
	for _, c := range expr {
		switch c {
		case '+', '-', '*':
			b, a := s.pop(), s.pop()
			switch c {
			case '+':
				s.push(a + b)
			case '-':
				s.push(a - b)
			default:
				s.push(a * b)
			}
		default:
			s.push(int(c - '0'))
		}
	}
	return s.pop()
}

func count(ws []string) []entry {
	var es []entry
	for _, w := range ws {
		found := false
		for i := range es {
			if es[i].word == w {
				es[i].count++
				found = true
				break
			}
		}
		if !found {
			es = append(es, entry{w, 1})
		}
	}
	return es
}

func main() {
	ws := words("  the quick brown fox jumps over the lazy dog the end ")
	fmt.Println(len(ws), ws)
	fmt.Println(count(ws))
	xs := []int{5, 2, 9, 1, 5, 6, -3, 0}
	ys := append([]int(nil), xs...)
	insertionSort(ys)
	fmt.Println(xs, ys, mergeSort(xs), xs)
	fmt.Println(search(ys, 5), search(ys, 100), search(ys, -10))
	ps := sieve(100)
	fmt.Println(len(ps), ps[len(ps)-5:], cap(ps))
	m := multiply([][]int{{1, 2}, {3, 4}}, [][]int{{5, 6}, {7, 8}})
	fmt.Println(m)
	fmt.Println(rpn("34+2*"), rpn("92-3-"), rpn("12+34+*"))
	var rows [][]string
	for _, line := range []string{"a b", "", "c d e"} {
		rows = append(rows, words(line))
	}
	fmt.Printf("%q %d\n", rows, len(rows[1]))
	big := make([]int, 0)
	for i := 0; i < 5000; i++ {
		big = append(big, i*i)
	}
	sum := 0
	for _, v := range big[4990:] {
		sum += v
	}
	fmt.Println(len(big), cap(big), sum)
}
