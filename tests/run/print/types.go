package main

import "fmt"

type T struct {
	n    int
	b    bool
	s    string
	next *T
}

type E struct {
}

func two() (int, int) {
	return 1, 2
}

func mix() (string, int, int, bool, string) {
	return "s", 3, 4, true, "t"
}

func ptrs() (*T, int) {
	return new(T), 5
}

func main() {
	i := 42
	b := true
	s := "str"
	var p *T
	fmt.Print(i, "\n")
	fmt.Print(b, "\n")
	fmt.Print(s, "\n")
	fmt.Print(p, "\n")
	fmt.Print(nil, "\n")
	fmt.Print(1, 2, 3, "\n")
	fmt.Print(i, b, i, "\n")
	fmt.Print(b, !b, i > 40, i < 40, "\n")
	fmt.Print(s, s, i, s, i, i, "\n")
	fmt.Print("", 1, "", 2, 3, "", "\n")
	fmt.Print(p, nil, p, i, b, "\n")
	fmt.Print(nil, s, nil, "\n")
	fmt.Print()
	fmt.Print(two())
	fmt.Print("\n")
	fmt.Print(mix())
	fmt.Print("\n")
	fmt.Print(ptrs())
	fmt.Print("\n")
	t := new(T)
	fmt.Print(t, "\n")
	t.n = -7
	t.b = true
	t.s = "hello world"
	fmt.Print(t, t.n, t.b, t.s, t.next, "\n")
	fmt.Print(t, t, "\n")
	fmt.Print(new(E), new(T), "\n")
	fmt.Print(1 == 1, 1 != 1, 2+2, -2147483648, "\n")
	fmt.Print("a", "b", "c\n")
	fmt.Print(1)
	fmt.Print(2)
	fmt.Print(true)
	fmt.Print(false)
	fmt.Print("\n")
}
