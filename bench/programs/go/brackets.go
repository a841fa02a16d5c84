package main

import "fmt"

// A stack-based bracket matcher over generated texts, and prefix sums of
// the nesting depth answered by two pointers.
var seed uint32 = 99

func random() uint32 {
	seed = seed*1103515245 + 12345
	return seed >> 16
}

// balanced brackets of n pairs, with letters between, sometimes spoiled
func generate(n int, spoil bool) []byte {
	var out, stack []byte
	open := []byte("([{<")
	close := []byte(")]}>")
	for opened := 0; opened < n || len(stack) > 0; {
		r := random() % 5
		if r < 2 && opened < n {
			k := random() % 4
			out = append(out, open[k])
			stack = append(stack, close[k])
			opened++
		} else if r < 4 && len(stack) > 0 {
			out = append(out, stack[len(stack)-1])
			stack = stack[:len(stack)-1]
		} else {
			out = append(out, byte('a'+random()%26))
		}
	}
	if spoil {
		out[len(out)/2] = ']'
	}
	return out
}

// the position of the first mismatch, or -1
func check(s []byte) int {
	var stack []byte
	for i, c := range s {
		switch c {
		case '(':
			stack = append(stack, ')')
		case '[':
			stack = append(stack, ']')
		case '{':
			stack = append(stack, '}')
		case '<':
			stack = append(stack, '>')
		case ')', ']', '}', '>':
			if len(stack) == 0 || stack[len(stack)-1] != c {
				return i
			}
			stack = stack[:len(stack)-1]
		}
	}
	if len(stack) > 0 {
		return len(s)
	}
	return -1
}

func depths(s []byte) []int {
	prefix := make([]int, len(s)+1)
	d := 0
	for i := 0; i < len(s); i++ {
		switch s[i] {
		case '(', '[', '{', '<':
			d++
		case ')', ']', '}', '>':
			d--
		}
		prefix[i+1] = prefix[i] + d
	}
	return prefix
}

// the number of windows [i, j) whose summed depth is at most limit
func windows(prefix []int, limit int) int {
	count := 0
	j := 0
	for i := 0; i < len(prefix); i++ {
		if j < i {
			j = i
		}
		for j+1 < len(prefix) && prefix[j+1]-prefix[i] <= limit {
			j++
		}
		count += j - i
	}
	return count
}

func main() {
	for k := 0; k < 6; k++ {
		s := generate(400+k*100, k%3 == 2)
		p := depths(s)
		fmt.Println(len(s), check(s), p[len(p)-1], windows(p, 200))
	}
}
