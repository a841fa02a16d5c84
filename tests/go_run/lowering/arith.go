package main

import "fmt"

// Arithmetic with a constant operand: immediates at their edges, a
// constant on the left, multiplication and division by powers of two
// (signed and unsigned, narrow types wrapping), division and remainder by
// -1 and by other constants, a variable divisor of -1.
func consts(x int) {
	fmt.Println(x+32767, x+32768, x-32768, x-32769, 5-x, x&0xffff, x&0x10000, x^0xffff, x|0x10000, 3*x, x*8, x*-4)
	fmt.Println(x/1, x/4, x%4, x/-1, x%-1, x/7, x%7, x/-8, x%-8, x/65536)
}

func uconsts(x uint32) {
	fmt.Println(x/1, x/4, x%4, x%65536, x%131072, x/2147483648, x%2147483648, x/7, x%7, x*16, x+4294967295)
}

func narrow(a int8, b uint8, c int16, d uint16) {
	fmt.Println(a*4, a/4, a%4, a+100, a-100, b*4, b/4, b%4, b+200, c*8, c/-1, d*16, d+65535)
}

func div(x, y int) (int, int) { return x / y, x % y }

func main() {
	for x := -9; x <= 9; x += 3 {
		consts(x)
	}
	consts(-2147483648)
	consts(2147483647)
	uconsts(0)
	uconsts(13)
	uconsts(4294967295)
	uconsts(2147483648)
	narrow(-128, 255, -32768, 65535)
	narrow(127, 7, 32767, 1)
	narrow(-7, 0, -1, 0)
	q, r := div(-2147483648, -1)
	fmt.Println(q, r)
	q, r = div(-7, -1)
	fmt.Println(q, r)
	q, r = div(7, -2)
	fmt.Println(q, r)
}
