package main

import "fmt"

type Rec struct {
	n    int
	s    string
	flag bool
	t    string
	link *Rec
}

// Declarations without values start from the zero value, every time they run.
func main() {
	for i := 0; i < 3; i++ {
		var n int
		var s string
		var ok bool
		var p *Rec
		fmt.Print(n, "[", s, "]", ok, " ", p, "\n")
		n = n + i
		s = "set"
		ok = true
		fmt.Print(n, s, ok, "\n")
	}
	var a, b string
	fmt.Print("<", a, b, ">", "\n")
	r := new(Rec)
	fmt.Print(r, "\n")
	fmt.Print("[", r.s, "][", r.t, "]", r.n, r.flag, "\n")
}
