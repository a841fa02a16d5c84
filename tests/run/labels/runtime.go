package main

import "fmt"

type print_int struct {
	print_int int
}

func print_bool(b bool) string {
	if b {
		return "yes"
	}
	return "no"
}

func print_string(s string) (string, int) {
	return s, 7
}

func _start() int {
	return _label_1(3) + __str_0()
}

func _label_1(n int) int {
	if n == 0 {
		return 0
	}
	return n + _label_1(n-1)
}

func __str_0() int {
	return 1000
}

func __str_1(move int, li int) (int, int) {
	return li, move
}

func b(j int) bool {
	return j > 2
}

func main() {
	fmt.Print(print_bool(true), " ", print_bool(false), "\n")
	fmt.Print(print_string("str"))
	fmt.Print("\n")
	fmt.Print(_start(), " ", _label_1(10), "\n")
	x, y := __str_1(1, 2)
	fmt.Print(x, y, "\n")
	p := new(print_int)
	p.print_int = 5
	fmt.Print(p, b(p.print_int), b(1), "\n")
	main_ := 3
	syscall := 4
	fmt.Print(main_+syscall, "\n")
}
