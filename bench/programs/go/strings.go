package main

import "fmt"

// Strings: words cut out of a text with s[a:b], sentences built with +=,
// scans with s[i] and range (UTF-8), an FNV-1a hash and palindromes.
const text = "the quick brown fox jumps over the lazy dog while héllo wörld sings ✓ level rotor kayak"

// The k-th word of text (words separated by single spaces), cycling.
func word(k int) string {
	n := 0
	for i := 0; i < len(text); i++ {
		if text[i] == ' ' {
			n++
		}
	}
	k %= n + 1
	start := 0
	for i := 0; i < len(text); i++ {
		if text[i] == ' ' {
			if k == 0 {
				return text[start:i]
			}
			k--
			start = i + 1
		}
	}
	return text[start:]
}

func hash(s string) uint32 {
	h := uint32(2166136261)
	for i := 0; i < len(s); i++ {
		h ^= uint32(s[i])
		h *= 16777619
	}
	return h
}

func vowels(s string) int {
	n := 0
	for i := 0; i < len(s); i++ {
		switch s[i] {
		case 'a', 'e', 'i', 'o', 'u':
			n++
		}
	}
	return n
}

func runes(s string) (n, wide int) {
	for _, r := range s {
		n++
		if r >= 0x80 {
			wide++
		}
	}
	return
}

func palindrome(s string) bool {
	for i, j := 0, len(s)-1; i < j; i, j = i+1, j-1 {
		if s[i] != s[j] {
			return false
		}
	}
	return true
}

func main() {
	var h uint32
	total, vs, rs, ws, pals := 0, 0, 0, 0, 0
	for round := 0; round < 60; round++ {
		s := ""
		for k := 0; k < 12; k++ {
			w := word(round*7 + k*3)
			if palindrome(w) {
				pals++
			}
			if k > 0 {
				s += " "
			}
			s += w
		}
		total += len(s)
		vs += vowels(s)
		n, wide := runes(s)
		rs += n
		ws += wide
		h ^= hash(s) + uint32(round)
	}
	fmt.Println("bytes", total, "vowels", vs, "runes", rs, "wide", ws, "palindromes", pals)
	fmt.Println("hash", h)
}
