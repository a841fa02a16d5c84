package main

import "fmt"

func shift(s string, k int) string {
	out := make([]byte, len(s))
	for i := 0; i < len(s); i++ {
		c := s[i]
		switch {
		case c >= 'a' && c <= 'z':
			c = 'a' + byte((int(c-'a')+k+26)%26)
		case c >= 'A' && c <= 'Z':
			c = 'A' + byte((int(c-'A')+k+26)%26)
		}
		out[i] = c
	}
	return string(out)
}

func main() {
	msg := "Hello, World! Go is fun."
	enc := shift(msg, 3)
	fmt.Println(enc)
	fmt.Println(shift(enc, -3))
	freq := [26]int{}
	for _, c := range enc {
		if c >= 'a' && c <= 'z' {
			freq[c-'a']++
		}
	}
	fmt.Println(freq)
}
