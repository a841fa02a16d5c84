package main

import "fmt"

func classify(n int) string {
	switch {
	case n < 0:
		return "negative"
	case n == 0:
		return "zero"
	case n < 10:
		return "small"
	}
	return "large"
}

func divmod(a, b int) (q, r int) {
	q = a / b
	r = a % b
	return
}

func grade(s int) string {
	switch s / 10 {
	case 10, 9:
		return "A"
	case 8:
		return "B"
	case 7:
		fallthrough
	case 6:
		return "C"
	default:
		return "F"
	}
}

func main() {
	fmt.Println(classify(-3), classify(0), classify(7), classify(42))
	q, r := divmod(17, 5)
	fmt.Println(q, r)
	fmt.Println(grade(95), grade(85), grade(72), grade(65), grade(10))
outer:
	for i := 0; i < 5; i++ {
		for j := 0; j < 5; j++ {
			if j == 3 {
				continue outer
			}
			if i == 3 {
				break outer
			}
			fmt.Print(i, j, " ")
		}
	}
	fmt.Println()
	k := 0
	for {
		k++
		if k > 4 {
			break
		}
	}
	sum := 0
	for sum < 100 {
		sum += 7
	}
	if v := sum % 3; v == 0 {
		fmt.Println("div3", v)
	} else if v == 1 {
		fmt.Println("rem1", v)
	} else {
		fmt.Println("rem2", v)
	}
	fmt.Println(k, sum)
	println("done", k)
}
