package main

import "fmt"

type Person struct {
	name  string
	title string
	age   int
}

func greet(p *Person) string {
	if p.age < 18 {
		return "hi"
	}
	return "hello"
}

func choose(n int) (string, string) {
	if n > 0 {
		return "pos", "itive"
	}
	return "neg", "ative"
}

func repeat(s string, n int) {
	for i := 0; i < n; i++ {
		fmt.Print(s)
	}
}

func main() {
	a := "alpha"
	b := "beta"
	a, b = b, a
	fmt.Print(a, " ", b, "\n")
	var c string = "gamma"
	var d string
	fmt.Print("[", c, "][", d, "]\n")
	d = c
	c = "changed"
	fmt.Print(c, " ", d, "\n")
	p := new(Person)
	fmt.Print("[", p.name, "][", p.title, "]\n")
	p.name = "Ann"
	p.age = 30
	fmt.Print(greet(p), " ", p.name, " ", p, "\n")
	p.age = 12
	fmt.Print(greet(p), "\n")
	x, y := choose(5)
	fmt.Print(x, y, "\n")
	fmt.Print(choose(-5))
	fmt.Print("\n")
	repeat("ab", 3)
	repeat("\t", 1)
	repeat("!", 0)
	fmt.Print("\n")
	s := "same"
	t := "same"
	fmt.Print(s, t, s, "\n")
}
