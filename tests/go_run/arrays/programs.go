package main

import "fmt"

const size = 6

type Matrix [3][3]int

func mul(a, b Matrix) Matrix {
	var c Matrix
	for i := 0; i < 3; i++ {
		for j := 0; j < 3; j++ {
			for k := 0; k < 3; k++ {
				c[i][j] += a[i][k] * b[k][j]
			}
		}
	}
	return c
}

func (m Matrix) pow(n int) Matrix {
	r := Matrix{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}
	for ; n > 0; n-- {
		r = mul(r, m)
	}
	return r
}

type Life [10][10]bool

func (l *Life) step() {
	var next Life
	for i := range l {
		for j := range l[i] {
			n := 0
			for di := -1; di <= 1; di++ {
				for dj := -1; dj <= 1; dj++ {
					if di == 0 && dj == 0 {
						continue
					}
					y, x := i+di, j+dj
					if y >= 0 && y < 10 && x >= 0 && x < 10 && l[y][x] {
						n++
					}
				}
			}
			next[i][j] = n == 3 || (n == 2 && l[i][j])
		}
	}
	*l = next
}

func (l Life) String() string {
	s := ""
	for _, row := range l[:4] {
		for _, c := range row[:6] {
			if c {
				s += "#"
			} else {
				s += "."
			}
		}
		s += "\n"
	}
	return s
}

type Ring struct {
	buf        [4]int
	head, size int
}

func (r *Ring) push(v int) bool {
	if r.size == len(r.buf) {
		return false
	}
	r.buf[(r.head+r.size)%len(r.buf)] = v
	r.size++
	return true
}

func (r *Ring) pop() (int, bool) {
	if r.size == 0 {
		return 0, false
	}
	v := r.buf[r.head]
	r.head = (r.head + 1) % len(r.buf)
	r.size--
	return v, true
}

func queens(cols [size]int, row int, count *int, first *[size]int) {
	if row == size {
		if *count == 0 {
			*first = cols
		}
		*count++
		return
	}
	for c := 0; c < size; c++ {
		ok := true
		for r := 0; r < row; r++ {
			d := cols[r] - c
			if d == 0 || d == row-r || d == r-row {
				ok = false
				break
			}
		}
		if ok {
			cols[row] = c
			queens(cols, row+1, count, first)
		}
	}
}

func main() {
	m := Matrix{{1, 1, 0}, {1, 0, 0}, {0, 0, 1}}
	fmt.Println(m.pow(10))
	var l Life
	l[1][2], l[2][3], l[3][1], l[3][2], l[3][3] = true, true, true, true, true
	fmt.Print(l.String())
	l.step()
	l.step()
	fmt.Print(l.String())
	var r Ring
	for i := 1; i <= 5; i++ {
		fmt.Print(r.push(i*10), " ")
	}
	v, ok := r.pop()
	fmt.Println(v, ok, r.push(60), r.buf, r)
	var counts [26]int
	for _, c := range "the quick brown fox jumps over the lazy dog" {
		if c >= 'a' && c <= 'z' {
			counts[c-'a']++
		}
	}
	fmt.Println(counts)
	var sieve [100]bool
	primes := []int{}
	for i := 2; i < len(sieve); i++ {
		if !sieve[i] {
			primes = append(primes, i)
			for j := i * i; j < len(sieve); j += i {
				sieve[j] = true
			}
		}
	}
	fmt.Println(len(primes), primes[len(primes)-5:])
	count := 0
	var first [size]int
	queens([size]int{}, 0, &count, &first)
	fmt.Println(count, first)
	words := [...]string{"pear", "apple", "fig", "banana"}
	for i := 1; i < len(words); i++ {
		for j := i; j > 0 && words[j] < words[j-1]; j-- {
			words[j], words[j-1] = words[j-1], words[j]
		}
	}
	fmt.Printf("%q %v %d\n", words, words[1:3], len(words))
}
