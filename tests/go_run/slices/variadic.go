package main

import "fmt"

func sum(xs ...int) int {
	t := 0
	for _, x := range xs {
		t += x
	}
	return t
}

func join(sep string, parts ...string) string {
	out := ""
	for i, p := range parts {
		if i > 0 {
			out += sep
		}
		out += p
	}
	return out
}

func info(xs ...int) (int, int, bool) { return len(xs), cap(xs), xs == nil }

func change(xs ...int) {
	if len(xs) > 0 {
		xs[0] = -1
	}
}

type acc struct{ total int }

func (a *acc) add(vs ...int) *acc {
	for _, v := range vs {
		a.total += v
	}
	return a
}

func main() {
	fmt.Println(sum(), sum(1), sum(1, 2, 3))
	s := []int{4, 5, 6}
	fmt.Println(sum(s...), sum(s[1:]...), sum([]int{}...), sum(nil...))
	fmt.Println(join(", ", "a", "b", "c"), join("-"), join("+", []string{"x", "y"}...))
	fmt.Println(info())
	fmt.Println(info(1, 2))
	fmt.Println(info(s...))
	// the slice passed with ... is shared; separate values are a new slice
	change(s...)
	fmt.Println(s)
	a, b := 1, 2
	change(a, b)
	fmt.Println(a, b)
	var x acc
	x.add(1, 2).add().add(s...)
	fmt.Println(x.total)
}
