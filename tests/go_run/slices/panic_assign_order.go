package main

import "fmt"

var s = []int{1, 2}

func value(v int) int {
	fmt.Println("value", v)
	return v
}

func grow() int {
	s = append(s, 3)
	return 9
}

// The targets' operands first, then the values, then the index checks.
func main() {
	t := s
	s[0] = grow()
	fmt.Println(s, t)
	i := 5
	t[1], t[i] = value(1), value(2)
	fmt.Println("not reached")
}
