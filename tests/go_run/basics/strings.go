package main

import "fmt"

func reverse(s string) string {
	r := ""
	for i := len(s) - 1; i >= 0; i-- {
		r += s[i : i+1]
	}
	return r
}

func main() {
	s := "hello"
	t := s + ", " + "world"
	fmt.Println(t, len(t), reverse(s))
	fmt.Println(s[0], s[1:3], s[:2], s[3:], s == "hello", s < "help", "b" > "a", s != t)
	var e string
	fmt.Println(e == "", len(e), e+"x")
	fmt.Print("a", "b", 1, 2, "c", true, false, "\n")
	fmt.Println(string(rune(0x4e16)), string(rune(65)), string(rune(-1)))
	n := 0
	for i := 0; i < len(t); i++ {
		if t[i] == 'l' {
			n++
		}
	}
	fmt.Println("l count:", n)
	z := "a\x00b"
	fmt.Println(len(z), z)
}
