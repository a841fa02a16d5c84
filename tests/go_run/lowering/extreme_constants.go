package main

import "fmt"

// Comparisons with a constant at the end of the type's range: x <= max
// always holds, x > max never does, for signed and unsigned types.
func check(a uint32, b int, c uint, d int32, e uint16) {
	fmt.Println(a <= 4294967295, a > 4294967295, a < 4294967295, a >= 4294967295)
	fmt.Println(b <= 2147483647, b > 2147483647, b >= -2147483648, b < -2147483648)
	fmt.Println(c <= 4294967295, c > 4294967294, 4294967295 >= c, 0 < c)
	fmt.Println(d <= 2147483647, d > 2147483646, -2147483648 <= d, 32767 < d, 32768 > d)
	fmt.Println(e <= 65535, e > 65534, e >= 32768, e < 32767, e <= 32767)
	if a <= 4294967295 && b <= 2147483647 {
		fmt.Println("in range")
	}
}

func main() {
	check(4, -7, 0, 32767, 32767)
	check(4294967295, 2147483647, 4294967295, 2147483647, 65535)
	check(0, -2147483648, 1, -2147483648, 0)
}
