package main

import "fmt"

// Functions of one return (which -O lowers in place of their calls) called
// inside their own arguments, with arguments named as their parameters,
// with structures, slices, strings, a named result and package variables.

type pt struct{ x, y int }

var scale = 3

func add(a, b int) int             { return a + b }
func digit(c byte) bool            { return c >= '0' && c <= '9' }
func swap(p pt) pt                 { return pt{p.y, p.x} }
func first(s []int) int            { return s[0] }
func tail(s string) string         { return s[1:] }
func scaled(v int) int             { return v * scale }
func zero() (r int)                { return r }
func half(v uint8) uint8           { return v/2 + 200 }
func quot(a, b int) int            { return a / b }
func same(a, b int) bool           { return a == b || a == -b }
func both(p, q bool) bool          { return p && !q }
func area(p *pt) int               { return p.x * p.y }
func point(x, y int) pt            { return pt{x: x, y: y} }
func order(a, b int) (int, int)    { return b, a }
func length(s []int) (n int)       { return len(s) + n }
func mix(a int, b uint32) uint32   { return uint32(a) ^ b<<3 }

func main() {
	a, b := 10, 20
	fmt.Println(add(add(1, 2), add(a, b)), add(b, a))
	n := 0
	for _, c := range []byte("a1b22c333") {
		if digit(c) {
			n++
		}
	}
	fmt.Println(n, swap(pt{1, 2}), first([]int{7, 8}), tail("xyz"))
	fmt.Println(scaled(5))
	scale = 4
	fmt.Println(scaled(5), zero(), half(250), quot(7, -2), same(3, -3), same(3, 4), both(true, false))
	p := point(3, 4)
	fmt.Println(area(&p), p)
	x, y := order(1, 2)
	fmt.Println(x, y, length([]int{1, 2, 3}), mix(-1, 5))
}
