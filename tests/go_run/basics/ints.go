package main

import "fmt"

type State int

const (
	Idle State = iota
	Running
	Done
)

const (
	a = 1 << iota
	b
	c
	big = 1 << 40
	small = big >> 38
)

var total = compute()
var base = 10

func compute() int { return base * 4 + 2 }

func main() {
	var i8 int8 = 127
	i8++
	var u8 uint8 = 250
	u8 += 10
	var i16 int16 = -32768
	i16--
	var u16 uint16 = 65535
	u16 *= 2
	var u uint = 1 << 31
	var i int = 1 << 30
	i *= 4
	fmt.Println(i8, u8, i16, u16, u, i)
	fmt.Println(Idle, Running, Done, a, b, c, small, total)
	m := -2147483648
	fmt.Println(m/-1, m%-1, -7/2, -7%2, 7>>1, -7>>1, ^5, 6&^3, 5|2, 5^1)
	var s uint = 40
	fmt.Println(1<<s, uint32(1)<<s, i>>s, -1>>s)
	var n uint8 = 200
	fmt.Println(n+n, int8(n), uint16(n)*3, rune(65), byte(300%256))
	x := 0x1f + 0o17 + 017 + 0b101 + 1_000
	fmt.Println(x, 'a', '\n', "tab\there")
}
