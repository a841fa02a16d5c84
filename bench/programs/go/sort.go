package main

import "fmt"

// Insertion sort and quicksort of pseudo-random ints, checked and summed.
var seed uint32 = 12345

func next() int {
	seed = seed*1103515245 + 12345
	return int(seed>>16) % 10000
}

func randoms(n int) []int {
	s := make([]int, 0, n)
	for i := 0; i < n; i++ {
		s = append(s, next())
	}
	return s
}

func insertion(a []int) {
	for i := 1; i < len(a); i++ {
		x := a[i]
		j := i
		for j > 0 && a[j-1] > x {
			a[j] = a[j-1]
			j--
		}
		a[j] = x
	}
}

func quicksort(a []int) {
	for len(a) > 1 {
		p := a[len(a)/2]
		i, j := 0, len(a)-1
		for i <= j {
			for a[i] < p {
				i++
			}
			for a[j] > p {
				j--
			}
			if i <= j {
				a[i], a[j] = a[j], a[i]
				i++
				j--
			}
		}
		// the smaller side by recursion, the larger by the loop
		if j+1 < len(a)-i {
			quicksort(a[:j+1])
			a = a[i:]
		} else {
			quicksort(a[i:])
			a = a[:j+1]
		}
	}
}

func sorted(a []int) bool {
	for i := 1; i < len(a); i++ {
		if a[i-1] > a[i] {
			return false
		}
	}
	return true
}

func checksum(a []int) int {
	sum := 0
	for i, v := range a {
		sum = (sum*31 + v*(i%7+1)) % 1000003
	}
	return sum
}

func main() {
	a := randoms(600)
	insertion(a)
	fmt.Println("insertion:", len(a), sorted(a), a[0], a[len(a)-1], checksum(a))
	b := randoms(6000)
	quicksort(b)
	fmt.Println("quicksort:", len(b), sorted(b), b[0], b[len(b)/2], b[len(b)-1], checksum(b))
	c := randoms(3000)
	for k := range c {
		c[k] %= 50
	}
	quicksort(c)
	fmt.Println("duplicates:", sorted(c), c[0], c[len(c)-1], checksum(c))
}
