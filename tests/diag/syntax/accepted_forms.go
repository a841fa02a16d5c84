package main

func main() {
	for { }
	for c { }
	for i := 0; i < n; i++ { }
	for ; c; { }
	f(a, b,)
	x, y, = 1, 2,;
	var z
	(x) := 1
	fmt.Print()
	fmt.Print
	x = (a < b) == c
	p.next.x = -p.x * 3
	f()++
	1 = x
	if a { } else if b { } else { }
	(fmt).Print(1)
	x = !a == b && c || d
	return a, b,
}

type P struct {}
type Q struct { x, y int; next *P }
func g(a, b int, s string,) (int, bool,) {}
func h() int { return 1; }
