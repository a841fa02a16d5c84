package main

import "fmt"

var keep *[2]int

func f() (a, b [2]int) {
	keep = &a
	a[0], b[0] = 1, 2
	return b, a
}

func g() (a [2]int, n int) {
	a = [2]int{3, 4}
	return [2]int{a[1], a[0]}, len(a)
}

func main() {
	x, y := f()
	fmt.Println(x, y, *keep)
	fmt.Println(g())
}
