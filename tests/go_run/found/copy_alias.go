package main

import "fmt"

// byte and uint8, rune and int32 are the same types: copy takes them mixed.
func main() {
	b := make([]byte, 4)
	u := []uint8{1, 2, 3}
	fmt.Println(copy(b, u), b)
	fmt.Println(copy(u, b[1:]), u)
	r := []rune("héllo")
	i := make([]int32, 3)
	fmt.Println(copy(i, r), i)
	fmt.Println(copy(r[2:], i), string(r))
	var n []uint8
	fmt.Println(copy(b, n), copy(n, b), b)
}
