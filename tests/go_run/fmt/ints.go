package main

import "fmt"

type Level int8

func show(v int) {
	fmt.Printf("[%d|%5d|%-5d|%05d|%+d|% d|%x|%X|%#x|%o|%#o|%b|%#b|%.3d|%8.3d|%-+6d|%v|%+v|%08.3d|%-08d|%+05d]\n",
		v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v)
}

func unsigned(u uint32) {
	fmt.Printf("%d %x %X %#o %b %v %#v %08x\n", u, u, u, u, u, u, u, u)
}

func main() {
	show(0)
	show(7)
	show(-7)
	show(255)
	show(-2147483648)
	show(2147483647)
	unsigned(0)
	unsigned(4294967295)
	unsigned(2147483648)
	var b byte = 200
	var i8 int8 = -128
	var u16 uint16 = 65535
	var l Level = -3
	fmt.Printf("%d %d %d %d %x %x\n", b, i8, u16, l, i8, l)
	fmt.Printf("%.0d|%5.0d|%.0x|%#.0x\n", 0, 0, 0, 0)
	// runes
	r := 'é'
	fmt.Printf("%c %c %c %q %q %q %U %#U %x\n", 'A', r, 0x1F600, 'A', r, '\n', r, r, r)
	fmt.Printf("%q %q %q %+q %#q %q\n", '\'', '\\', '\x00', r, 'x', 0x110000)
	fmt.Printf("%c|%5c|%-5c|%U|%#U|%#U\n", -1, 'z', 'z', 0x10FFFF, '\t', 0x1F600)
	fmt.Printf("%5q|%-5q|%08q\n", 'a', 'a', 'a')
	fmt.Printf("%t %v %5t %-6t|\n", true, false, true, false)
	// widths and precisions from operands
	fmt.Printf("[%*d][%-*d][%*d][%.*d][%*.*d]\n", 5, 42, 5, 42, -5, 42, 4, 7, 6, 3, 9)
	fmt.Printf("[%*d][%.*d]\n", "x", 1, -1, 2)
	var w uint8 = 3
	fmt.Printf("[%*d]\n", w, 1)
}
