package main

import "fmt"

// Bit manipulation on uint32: population counts two ways, bit reversal by
// masks, leading zeros by halving, rotations, Gray codes, parity, over the
// values of a xorshift generator.
func popLoop(x uint32) int {
	n := 0
	for x != 0 {
		x &= x - 1
		n++
	}
	return n
}

func popSWAR(x uint32) int {
	x = x - (x >> 1 & 0x55555555)
	x = x&0x33333333 + x>>2&0x33333333
	x = (x + x>>4) & 0x0f0f0f0f
	return int(x * 0x01010101 >> 24)
}

func reverse(x uint32) uint32 {
	x = x>>1&0x55555555 | x&0x55555555<<1
	x = x>>2&0x33333333 | x&0x33333333<<2
	x = x>>4&0x0f0f0f0f | x&0x0f0f0f0f<<4
	x = x>>8&0x00ff00ff | x&0x00ff00ff<<8
	return x>>16 | x<<16
}

func leadingZeros(x uint32) int {
	if x == 0 {
		return 32
	}
	n := 0
	if x <= 0x0000ffff {
		n += 16
		x <<= 16
	}
	if x <= 0x00ffffff {
		n += 8
		x <<= 8
	}
	if x <= 0x0fffffff {
		n += 4
		x <<= 4
	}
	if x <= 0x3fffffff {
		n += 2
		x <<= 2
	}
	if x <= 0x7fffffff {
		n++
	}
	return n
}

func rotl(x uint32, k uint) uint32 { return x<<(k&31) | x>>((32-k)&31) }

func main() {
	x := uint32(2463534242)
	pops, clz, mismatches := 0, 0, 0
	var acc, gray, parity uint32
	for i := 0; i < 8000; i++ {
		x ^= x << 13
		x ^= x >> 17
		x ^= x << 5
		p := popLoop(x)
		if p != popSWAR(x) {
			mismatches++
		}
		pops += p
		clz += leadingZeros(x >> uint(i&31))
		acc = rotl(acc, uint(i%7)+1) ^ reverse(x)
		gray ^= x ^ x>>1
		parity ^= uint32(p & 1)
	}
	fmt.Println("pops", pops, "mismatches", mismatches, "clz", clz)
	fmt.Println("acc", acc, "gray", gray, "parity", parity)
}
