package main

import "fmt"

func kind(n int) string {
	switch r := n % 4; r {
	case 0:
		return "zero"
	case 1, 3:
		return "odd"
	default:
		return "two"
	}
}

func steps(n int) int {
	count := 0
	for n != 1 {
		if n%2 == 0 {
			n /= 2
		} else {
			n = 3*n + 1
		}
		count++
	}
	return count
}

func fall(n int) (s string) {
	switch {
	case n > 10:
		s += "big "
		fallthrough
	case n > 5:
		s += "medium "
	case n > 0:
		s += "small "
	default:
		s = "none"
	}
	return s
}

func search(target int) (int, int) {
	i, j := 0, 0
outer:
	for i = 0; i < 10; i++ {
		for j = 0; j < 10; j++ {
			switch {
			case i*j == target:
				break outer
			case j > i:
				continue outer
			}
		}
	}
	return i, j
}

func loop() int {
	for {
		return 1
	}
}

func main() {
	for i := 0; i < 5; i++ {
		fmt.Print(kind(i), " ")
	}
	fmt.Println()
	fmt.Println(steps(27), fall(20), fall(7), fall(1), fall(-1))
	fmt.Println(search(12))
	x := 10
	{
		x := 3
		x++
		_ = x
	}
	var y, z int = 1, 2
	y, z = z, y
	x -= y
	x *= z
	x %= 7
	x <<= 2
	x >>= 1
	x |= 8
	x &= 14
	x ^= 3
	var w int
	w--
	;
	if x > 0 && (y < z || !(w == 0)) {
		fmt.Println("yes", x, y, z, w)
	} else if x == 0 {
		fmt.Println("zero")
	} else {
		fmt.Println("no")
	}
	const n = 3
	var sum int
	for k := n; k > 0; k-- {
		if k == 2 {
			continue
		}
		sum += k
	}
	for sum < 50 {
		sum *= 2
	}
	type pt struct{ a, b int }
	q := pt{1, 2}
	fmt.Println(sum, loop(), q, q.a+q.b)
}
