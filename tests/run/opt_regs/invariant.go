package main

import "fmt"

// Values that do not change in a loop beside ones that do: products,
// quotients and comparisons of loop-invariant operands, loops that run no
// time, variables declared in a loop and changed afterwards.

type Box struct {
	v int
}

func main() {
	a, b := 7, 9
	total := 0
	for i := 0; i < 10; i++ {
		for j := 0; j < 5; j++ {
			total = total + a*b + i*a + j/b + (a*a)%(b+1)
			t := a * i
			t = t + j
			total = total + t
		}
		b = b + 1
	}
	fmt.Print(total, " ", b, "\n")
	n := 0
	for k := 0; k < n; k++ {
		total = total + 100/n
	}
	fmt.Print(total, "\n")
	box := new(Box)
	box.v = 3
	s := 0
	for k := 0; k < 6; k++ {
		s = s + box.v*a
		if k == 2 {
			box.v = 10
		}
		d := k%3 + 1
		s = s + 60/d
	}
	fmt.Print(s, "\n")
	lt := 0
	for k := 0; k < 4; k++ {
		if a < b {
			lt++
		}
		a = a + 2
	}
	fmt.Print(lt, a, "\n")
}
