package main

import "fmt"

// Conditions as branches: comparisons with a constant on either side, at
// the edges of the immediates and of the unsigned range, && and || nested
// and negated, string equality of equal and different lengths.
func signed(x int) string {
	s := ""
	if x < 0 {
		s += "n"
	}
	if 0 < x {
		s += "p"
	}
	if x <= 32767 {
		s += "a"
	}
	if x > 32767 {
		s += "b"
	}
	if x >= -32768 {
		s += "c"
	}
	if -32769 >= x {
		s += "d"
	}
	if x <= 2147483646 {
		s += "e"
	}
	if x > 2147483646 {
		s += "f"
	}
	if x == 100000 || x != x {
		s += "g"
	}
	return s
}

func unsigned(x uint32) string {
	s := ""
	if x < 1 {
		s += "z"
	}
	if x <= 65535 {
		s += "a"
	}
	if x > 32767 {
		s += "b"
	}
	if x >= 32768 {
		s += "c"
	}
	if 4294967294 < x {
		s += "m"
	}
	if x <= 4294967294 {
		s += "e"
	}
	if x >= 0x80000000 {
		s += "h"
	}
	return s
}

func logic(a, b, c bool) int {
	n := 0
	if a && b || c {
		n += 1
	}
	if !(a || b) && !c {
		n += 2
	}
	if a && (b || !c) {
		n += 4
	}
	if !(!a && b) {
		n += 8
	}
	for i := 0; i < 3 && (a || i < 1); i++ {
		n += 16
	}
	return n
}

func word(s string) int {
	switch s {
	case "":
		return 0
	case "go", "if":
		return 1
	case "for", "var":
		return 2
	case "func":
		return 3
	}
	if s == "fo"+"r" || "x" == s {
		return 4
	}
	if s != "range" {
		return 5
	}
	return 6
}

func main() {
	for _, x := range "" {
		_ = x
	}
	fmt.Println(signed(-2147483648), signed(-32769), signed(-32768), signed(-1), signed(0), signed(1))
	fmt.Println(signed(32767), signed(32768), signed(100000), signed(2147483646), signed(2147483647))
	fmt.Println(unsigned(0), unsigned(1), unsigned(32767), unsigned(32768), unsigned(65535), unsigned(65536))
	fmt.Println(unsigned(0x7fffffff), unsigned(0x80000000), unsigned(4294967294), unsigned(4294967295))
	for k := 0; k < 8; k++ {
		fmt.Print(logic(k&1 != 0, k&2 != 0, k&4 != 0), " ")
	}
	fmt.Println()
	fmt.Println(word(""), word("go"), word("if"), word("i"), word("for"), word("var"), word("func"),
		word("x"), word("range"), word("rang"), word("ranges"))
}
