package main

import "fmt"

// Loops whose index stays in range (-O drops the index checks) next to
// loops that look alike but change the slice, the index or the bound: all
// must compute what Go does.

type box struct{ s []int }

func sum(s []int) int {
	t := 0
	for i := 0; i < len(s); i++ {
		t += s[i]
	}
	return t
}

// s reassigned after its last use in the body: the next test sees the new length
func shrinking(s []int) int {
	t := 0
	for i := 0; i < len(s); i++ {
		t = t*10 + s[i]
		s = s[:len(s)-1]
	}
	return t
}

// i moved forward in the body, tested again before the next s[i]
func skipping(s []int) int {
	t := 0
	for i := 0; i < len(s); i++ {
		t += s[i]
		if s[i] < 0 {
			i++
		}
	}
	return t
}

func main() {
	s := []int{3, 1, 4, 1, 5, 9, 2, 6}
	fmt.Println(sum(s), sum(nil), sum(s[:0]), sum(s[7:]))
	fmt.Println(shrinking([]int{1, 2, 3, 4, 5, 6}))
	fmt.Println(skipping([]int{1, -1, 100, 2, -2, 200, 3}))

	// from 1, with && and the bound written len(s) > i
	d := 0
	for i := 1; len(s) > i && s[i] != 9; i++ {
		d += s[i] - s[i-1]
	}
	fmt.Println("diff", d)

	// the same element read and written again in straight code
	w := []int{5, 6, 7, 8}
	for x, y := 0, len(w)-1; x < y; x, y = x+1, y-1 {
		w[x], w[y] = w[y], w[x]
		w[x] += w[x] * w[y]
	}
	fmt.Println(w)

	// s[i-k] from i := c with k up to c
	fib := []int{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}
	for i := 2; i < len(fib); i++ {
		fib[i] = fib[i-1] + fib[i-2]
	}
	fmt.Println(fib)
	short := []int{1}
	for i := 3; i < len(short); i++ {
		fmt.Println("never", short[i-3])
	}

	// the elements written, continue and break, a nested loop over another slice
	t := make([]int, len(s))
	for i := 0; i < len(s); i++ {
		if s[i] == 1 {
			continue
		}
		for j := range t {
			if j > i {
				break
			}
			t[j] += s[i]
		}
		if s[i] == 2 {
			break
		}
	}
	fmt.Println(t)

	// range: the key alone, with the value, assigned to variables declared before
	for i := range s {
		s[i] *= 2
	}
	var k, v int
	for k, v = range s {
		s[k] = v + s[k]/2
	}
	fmt.Println(s, k, v)
	// a key assigned in the body: the next iteration's key is the next index still
	for i := range s {
		i *= 10
		fmt.Print(i, " ")
	}
	for i := range "aé|" {
		i += 100
		fmt.Print(i, " ")
	}
	fmt.Println()

	// a shadowing s or i inside the body is another variable
	for i := 0; i < len(s); i++ {
		s := s[:1]
		if i < len(s) {
			fmt.Print(s[i], " ")
		}
		i := i + 1
		fmt.Print(i, " ")
	}
	fmt.Println()

	// the element type of several words, a slice of slices
	rows := [][]int{{1, 2}, {3}, {}, {4, 5, 6}}
	n := 0
	for i := range rows {
		for j := 0; j < len(rows[i]); j++ {
			r := rows[i]
			n += r[j] * (i + 1)
		}
	}
	fmt.Println("rows", n)
	type pt struct{ x, y int }
	ps := []pt{{1, 2}, {3, 4}, {5, 6}}
	for i, p := range ps {
		ps[i] = pt{p.y, p.x + i}
	}
	fmt.Println(ps)

	// strings: counted and ranged (the key of a rune's first byte)
	str := "héllo, wörld"
	bytes := 0
	for i := 0; i < len(str); i++ {
		bytes += int(str[i])
	}
	firsts := ""
	for i := range str {
		firsts += fmt.Sprint(str[i]%10)
	}
	fmt.Println(bytes, firsts)

	// append to the slice in the body: the loop's test sees it grow
	q := []int{1}
	for i := 0; i < len(q) && len(q) < 10; i++ {
		q = append(q, q[i]*2, q[i]*2+1)
	}
	fmt.Println(q)

	// the field of a structure, and a slice reached through a pointer
	b := box{[]int{7, 8, 9}}
	pb := &b
	for i := 0; i < len(b.s); i++ {
		fmt.Print(b.s[i], pb.s[i], " ")
	}
	fmt.Println()
}
