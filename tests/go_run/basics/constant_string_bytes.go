package main

import "fmt"

// A byte of a constant string is a byte value, not a constant: it wraps in
// arithmetic and shifts as any uint8 does.
const word = "xyz"

var g byte = "|q"[1] << 4

func main() {
	var u uint8 = word[2] << 1
	fmt.Println(u, g, "\xff"[0]<<4, "abc"[0]*3, word[0]+word[1]+word[2])
	switch "\x80a"[0] << 1 {
	case 0:
		fmt.Println("wrapped")
	default:
		fmt.Println("kept")
	}
	fmt.Println(len(word), word[1:], string(word[0]))
}
