package main

import "fmt"

const (
	Lower = iota
	Upper
	Digit
	Space
	Other
)

func class(r rune) int {
	switch {
	case r >= 'a' && r <= 'z':
		return Lower
	case r >= 'A' && r <= 'Z':
		return Upper
	case r >= '0' && r <= '9':
		return Digit
	case r == ' ' || r == '\t' || r == '\n':
		return Space
	}
	return Other
}

func reverse(s string) string {
	out := ""
	for _, r := range s {
		out = string(r) + out
	}
	return out
}

func isPalindrome(s string) bool {
	for i, j := 0, len(s)-1; i < j; i, j = i+1, j-1 {
		if s[i] != s[j] {
			return false
		}
	}
	return true
}

func caesar(s string, shift int) string {
	out := ""
	for i := 0; i < len(s); i++ {
		c := s[i]
		switch class(rune(c)) {
		case Lower:
			c = 'a' + (c-'a'+byte(shift))%26
		case Upper:
			c = 'A' + (c-'A'+byte(shift))%26
		}
		out += string(rune(c))
	}
	return out
}

func main() {
	text := "Hello, Wörld 2027! Go\tgo"
	lower, upper, digit, space, other := 0, 0, 0, 0, 0
	for _, r := range text {
		switch class(r) {
		case Lower:
			lower++
		case Upper:
			upper++
		case Digit:
			digit++
		case Space:
			space++
		default:
			other++
		}
	}
	fmt.Printf("lower=%d upper=%d digit=%d space=%d other=%d\n", lower, upper, digit, space, other)
	fmt.Printf("%q reversed is %q\n", text, reverse(text))
	words := "level gopher noon a ab"
	start := 0
	for i := 0; i <= len(words); i++ {
		if i == len(words) || words[i] == ' ' {
			w := words[start:i]
			fmt.Printf("%-8s palindrome=%-5t caesar=%s\n", w, isPalindrome(w), caesar(w, 3))
			start = i + 1
		}
	}
	fmt.Println(caesar("Attack at Dawn", 13), caesar(caesar("Attack at Dawn", 13), 13))
}
