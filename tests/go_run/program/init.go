package main

import "fmt"

// init functions: several, run in source order after every package
// variable has its value and before main; a method may be called init,
// and so may a local variable.

var trace string

func init() {
	trace += "first;"
	fmt.Println("init 1: total", total, "count", count)
	count++
}

var total = sum(4) // initialised before any init function runs

func sum(n int) int {
	s := 0
	for i := 1; i <= n; i++ {
		s += i
	}
	return s
}

type counter struct{ n int }

func (c *counter) init() { c.n = 100 }

func init() {
	trace += "second;"
	var c counter
	c.init()
	fmt.Println("init 2: method init gives", c.n)
	for i := 0; i < 3; i++ {
		count += i
	}
	if count > 3 {
		return // an early return ends this init function alone
	}
	fmt.Println("not reached")
}

var count = total * 2

func init() {
	init := "a local named init"
	fmt.Println("init 3:", init, count)
	trace += "third;"
}

func main() {
	fmt.Println("main:", trace, total, count)
}
