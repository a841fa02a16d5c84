package main

import "fmt"

func count(s string) (int, int) {
	n, bytes := 0, 0
	for range s {
		n++
	}
	for i := range s {
		bytes = i
	}
	return n, bytes
}

func main() {
	s := "héllo, 世界!"
	for i, r := range s {
		fmt.Println(i, r, string(r))
	}
	bad := "a\xffb\xe4\xb8c"
	for i, r := range bad {
		fmt.Print(i, ":", r, " ")
	}
	fmt.Println()
	fmt.Println(count(s))
	var total rune
	for _, r := range "abc" {
		if r == 'b' {
			continue
		}
		total += r
	}
	fmt.Println(total)
}
