package main

import "fmt"

type Weekday int

const (
	Sunday Weekday = iota
	Monday
	Tuesday
	_
	Thursday
)

type Flags uint8

const (
	FlagA Flags = 1 << iota
	FlagB
	FlagC
	FlagAll = FlagA | FlagB | FlagC
)

const (
	KB = 1 << (10 * (iota + 1))
	MB
	GB
)

const (
	x0, y0 = iota, iota * 10
	x1, y1
)

const huge = 1 << 100
const shrunk = huge >> 98
const maxI32 int32 = 1<<31 - 1
const minI8 int8 = -128
const mask = ^uint16(0)
const greeting = "hi" + ", " + "there"
const glen = len(greeting)
const truth = 3 > 2 && !false
const r0 = 'a' + 1
const quo = 7 / 2
const rem = -7 % 3

func (d Weekday) Next() Weekday { return (d + 1) % 7 }

func main() {
	var f Flags = FlagA | FlagC
	f &^= FlagA
	fmt.Println(Sunday, Monday, Tuesday, Thursday, Thursday.Next())
	fmt.Println(f, FlagAll, KB, MB, GB/MB)
	fmt.Println(x0, y0, x1, y1, shrunk, maxI32, minI8, mask)
	fmt.Println(greeting, glen, truth, r0, string(rune(r0)), quo, rem)
	const local = uint8(200)
	var b byte = local + 55
	var i16 int16 = -1 << 15
	var u32 uint32 = 1<<32 - 1
	fmt.Println(b, i16, u32, u32>>31, int8(local-73))
	var sh uint = 3
	fmt.Println(1<<sh, int8(1)<<sh, uint8(255)>>sh, -16>>sh)
	c := 'x'
	c += 2
	fmt.Println(c, byte(c), huge>>96)
}
