package main

import "fmt"

func grade(score int) string {
	if score >= 90 {
		return "A"
	} else if score >= 80 {
		return "B"
	} else if score >= 70 {
		return "C"
	} else if score >= 60 {
		return "D"
	}
	return "F"
}

func sign(x int) int {
	if x < 0 {
		return -1
	} else if x == 0 {
		return 0
	} else {
		return 1
	}
}

func classify(n int) {
	if n%15 == 0 {
		fmt.Print("FizzBuzz")
	} else if n%5 == 0 {
		fmt.Print("Buzz")
	} else if n%3 == 0 {
		fmt.Print("Fizz")
	} else {
		fmt.Print(n)
	}
	fmt.Print(" ")
}

func max3(a int, b int, c int) int {
	if a > b {
		if a > c {
			return a
		}
		return c
	} else {
		if b > c {
			return b
		} else {
			return c
		}
	}
}

func main() {
	for s := 55; s <= 100; s = s + 9 {
		fmt.Print(s, ":", grade(s), " ")
	}
	fmt.Print("\n", sign(-5), sign(0), sign(7), "\n")
	for i := 1; i <= 15; i++ {
		classify(i)
	}
	fmt.Print("\n", max3(1, 2, 3), max3(3, 2, 1), max3(2, 3, 1), max3(5, 5, 5), "\n")
	x := 4
	if x > 3 {
		x = x * 2
	}
	if x > 100 {
		x = 0
	}
	if x == 8 {
		fmt.Print("eight\n")
	} else {
		fmt.Print("not eight\n")
	}
}
