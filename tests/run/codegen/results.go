package main

import "fmt"

type Box struct {
	a int
	b int
}

func pair(n int) (int, int) {
	return n, n + 1
}

func triple(n int) (int, int, int) {
	x, y := pair(n * 10)
	return x, y, n
}

func sum(n int) int {
	a, b := pair(n)
	c, d, e := triple(n)
	return a + b + c + d + e
}

// Values that make calls, including calls with several results inside.
func mixed(n int) (int, int, int) {
	return sum(n), n, sum(n + 1)
}

func swap(a int, b int) (int, int) {
	return b, a
}

func forward(n int) (int, int) {
	a, b := pair(n)
	return swap(a, b)
}

func again(n int) (int, int) {
	return pair(sum(n))
}

func boxes(n int) *Box {
	bx := new(Box)
	bx.a, bx.b = pair(n)
	return bx
}

func fill(b *Box) *Box {
	return b
}

func deep(n int) (int, int) {
	if n == 0 {
		return 0, 1
	}
	a, b := deep(n - 1)
	return b, a + b
}

func main() {
	a, b, c := mixed(2)
	fmt.Print(a, " ", b, " ", c, "\n")
	x, y := forward(7)
	fmt.Print(x, " ", y, "\n")
	x, y = again(1)
	fmt.Print(x, " ", y, "\n")
	bx := boxes(5)
	fmt.Print(bx.a, " ", bx.b, "\n")
	other := new(Box)
	fill(other).a, fill(other).b = pair(9)
	fmt.Print(other.a, " ", other.b, "\n")
	x, y = deep(20)
	fmt.Print(x, " ", y, "\n")
	fmt.Print(triple(4))
	fmt.Print("\n")
}
