package main

import "fmt"

// A segmented sieve: the primes below 32 in a linked list, then windows of
// 256 numbers marked in a bitset of eight words in a structure.
type bits struct {
	w0, w1, w2, w3, w4, w5, w6, w7 uint32
}

func (b *bits) clear() {
	*b = bits{}
}

func (b *bits) set(i int) {
	m := uint32(1) << uint(i&31)
	switch i >> 5 {
	case 0:
		b.w0 |= m
	case 1:
		b.w1 |= m
	case 2:
		b.w2 |= m
	case 3:
		b.w3 |= m
	case 4:
		b.w4 |= m
	case 5:
		b.w5 |= m
	case 6:
		b.w6 |= m
	default:
		b.w7 |= m
	}
}

func (b *bits) get(i int) bool {
	var w uint32
	switch i >> 5 {
	case 0:
		w = b.w0
	case 1:
		w = b.w1
	case 2:
		w = b.w2
	case 3:
		w = b.w3
	case 4:
		w = b.w4
	case 5:
		w = b.w5
	case 6:
		w = b.w6
	default:
		w = b.w7
	}
	return w>>uint(i&31)&1 != 0
}

type prime struct {
	p    int
	next *prime
}

func main() {
	const window = 256
	const limit = 65536
	var b bits
	// the base primes: those below sqrt(limit) = 256, by the first window
	b.set(0)
	b.set(1)
	for i := 2; i*i < window; i++ {
		if !b.get(i) {
			for j := i * i; j < window; j += i {
				b.set(j)
			}
		}
	}
	var head, tail *prime
	count := 0
	for i := 2; i < window; i++ {
		if !b.get(i) {
			q := &prime{p: i}
			if tail == nil {
				head = q
			} else {
				tail.next = q
			}
			tail = q
			count++
		}
	}
	largest := 0
	for lo := window; lo < limit; lo += window {
		b.clear()
		for q := head; q != nil && q.p*q.p < lo+window; q = q.next {
			start := (lo + q.p - 1) / q.p * q.p
			for j := start; j < lo+window; j += q.p {
				b.set(j - lo)
			}
		}
		for i := 0; i < window; i++ {
			if !b.get(i) {
				count++
				largest = lo + i
			}
		}
	}
	fmt.Println("primes below", limit, "are", count, "; the largest is", largest)
}
