package main

// Unoptimised Go mode: n, s, i and t each have a frame slot; every use
// loads it, every assignment stores it; the loop's test comes first.

func sum(n int) int {
	s := 0
	for i := 1; i <= n; i++ {
		if i&1 == 0 {
			continue
		}
		s += i
	}
	return s
}

func main() {
	t := sum(10)
	t = t * 2
	if t > 50 {
		t = sum(t)
	}
}
