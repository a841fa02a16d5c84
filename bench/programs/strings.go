package main

import "fmt"

// Choosing among string constants: FizzBuzz words, day names and a
// description of each number, printed.
func word(n int) string {
	if n%15 == 0 {
		return "FizzBuzz"
	}
	if n%3 == 0 {
		return "Fizz"
	}
	if n%5 == 0 {
		return "Buzz"
	}
	return ""
}

func day(n int) string {
	d := n % 7
	if d == 0 {
		return "Mon"
	} else if d == 1 {
		return "Tue"
	} else if d == 2 {
		return "Wed"
	} else if d == 3 {
		return "Thu"
	} else if d == 4 {
		return "Fri"
	} else if d == 5 {
		return "Sat"
	}
	return "Sun"
}

func parity(n int) string {
	if n%2 == 0 {
		return "even"
	}
	return "odd"
}

func main() {
	for i := 1; i <= 1000; i++ {
		w := word(i)
		fmt.Print(i, " ", day(i), " ", parity(i), " ", w, "\n")
	}
}
