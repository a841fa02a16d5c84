package main

import "fmt"

func hide(x int) int {
	if x > 0 {
		fmt.Print("outer x ", x, " ")
		x := x * 10
		fmt.Print("inner x ", x, " ")
		x++
		fmt.Print(x, " ")
	}
	fmt.Print("param x ", x, "\n")
	return x
}

func loops(n int) {
	for i := 0; i < n; i++ {
		i := i * 2
		fmt.Print(i, " ")
	}
	fmt.Print("| ")
	for i := 0; i < 3; i++ {
		i := "s"
		fmt.Print(i)
	}
	fmt.Print(" | ")
	i := 100
	for i := 0; i < 2; i++ {
		fmt.Print(i)
	}
	fmt.Print(" ", i, "\n")
}

func blocks() {
	x := 1
	{
		fmt.Print(x, " ")
		x := x + 1
		{
			fmt.Print(x, " ")
			x := "two"
			fmt.Print(x, " ")
			{
				x := true
				fmt.Print(x, " ")
			}
			fmt.Print(x, " ")
		}
		x++
		fmt.Print(x, " ")
	}
	fmt.Print(x, "\n")
	y := 5
	if y > 3 {
		y := y - 1
		y = y * 100
		fmt.Print(y, " ")
	} else {
		y := 0
		fmt.Print(y)
	}
	fmt.Print(y, "\n")
	a, b := 1, 2
	{
		a, b := b, a
		fmt.Print(a, b, " ")
	}
	fmt.Print(a, b, "\n")
}

func main() {
	hide(3)
	hide(-3)
	loops(5)
	blocks()
	n := 7
	for n > 0 {
		n := n - 5
		fmt.Print(n, " ")
		break2(n)
		n = 0
		fmt.Print(n, " ")
		if n == 0 {
			break2(n)
		}
		n = -100
		fmt.Print(n, "\n")
		fmt.Print(last(-1))
		fmt.Print("\n")
		fmt.Print(last(1))
		fmt.Print("\n")
		return
	}
}

func break2(v int) {
	fmt.Print("<", v, "> ")
}

func last(p int) (int, string) {
	if p < 0 {
		p := "negative"
		return 0, p
	}
	s := "positive"
	{
		s := s
		s = "inner"
		fmt.Print(s, " ")
	}
	return p, s
}
