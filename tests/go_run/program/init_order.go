package main

import "fmt"

// Package variables are initialised in dependency order: repeatedly the
// first in declaration order whose dependencies (direct, or through the
// functions its value calls) all have their values.

var order string

func step(name string, v int) int {
	order += name + " "
	return v
}

var (
	a = step("a", c+b) // after b and c
	b = step("b", f())
	c = step("c", f())
	d = step("d", 3)
)

func f() int {
	d++
	return d
}

// through a chain of functions
var u = step("u", g1())

func g1() int { return g2() + 1 }
func g2() int { return w * 2 }

var w = step("w", 7)

// two variables of one declaration, each when ready
var x, y = step("x", a+r0), step("y", b)

// a chain declared from its end
var (
	r0 = step("r0", r1+1)
	r1 = step("r1", r2+1)
	r2 = step("r2", r3+1)
	r3 = step("r3", r4+1)
	r4 = step("r4", r5+1)
	r5 = step("r5", r6+1)
	r6 = step("r6", r7+1)
	r7 = step("r7", r8+1)
	r8 = step("r8", r9+1)
	r9 = step("r9", r10+1)
	r10 = step("r10", r11+1)
	r11 = step("r11", r12+1)
	r12 = step("r12", r13+1)
	r13 = step("r13", r14+1)
	r14 = step("r14", r15+1)
	r15 = step("r15", r16+1)
	r16 = step("r16", r17+1)
	r17 = step("r17", r18+1)
	r18 = step("r18", r19+1)
	r19 = step("r19", r20+1)
	r20 = step("r20", r21+1)
	r21 = step("r21", r22+1)
	r22 = step("r22", r23+1)
	r23 = step("r23", r24+1)
	r24 = step("r24", r25+1)
	r25 = step("r25", r26+1)
	r26 = step("r26", r27+1)
	r27 = step("r27", r28+1)
	r28 = step("r28", r29+1)
	r29 = step("r29", r30+1)
	r30 = step("r30", r31+1)
	r31 = step("r31", r32+1)
	r32 = step("r32", r33+1)
	r33 = step("r33", r34+1)
	r34 = step("r34", r35+1)
	r35 = step("r35", r36+1)
	r36 = step("r36", r37+1)
	r37 = step("r37", r38+1)
	r38 = step("r38", r39+1)
	r39 = step("r39", r40+1)
	r40 = step("r40", 0)
)

// variables no one depends on keep their order
var p, q = step("p", 1), step("q", 2)

func main() {
	fmt.Println(order)
	fmt.Println(a, b, c, d, u, w, x, y, r0, r40, p, q)
}
