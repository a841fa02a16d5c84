package main

import "fmt"

// byte and rune are uint8 and int32 under other names: values, pointers,
// structures and signatures of either spelling mix freely.

type pair struct {
	b byte
	r rune
}

type raw struct {
	b uint8
	r int32
}

func widen(p *uint8) int32 { return int32(*p) }

func next(r rune) int32 { return r + 1 }

func main() {
	var b byte = 250
	var u uint8 = b
	u += 10 // wraps at 8 bits
	b = u + b
	p := &b
	var q *uint8 = p
	*q = *q * 3
	fmt.Println(b, u, widen(p), *p == b)
	var x pair = pair(raw{7, 'A'})
	var y struct {
		b uint8
		r int32
	} = x
	fmt.Println(x.b, x.r, y.b+u, next(y.r), next('z'))
	s := "héllo"
	var total int32
	for i, c := range s {
		total += c
		if s[i] == byte('l') {
			fmt.Println("l at", i)
		}
	}
	var first uint8 = s[0]
	fmt.Println(total, first, s[1])
	switch s[0] {
	case 'h':
		fmt.Println("h first")
	}
	var r rune = -1
	var w byte = "abc"[1] + 200 // not a constant: wraps at run time
	fmt.Println(uint8(r), rune(b)-300, w)
}
