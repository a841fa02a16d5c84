package main

import "fmt"

var (
	total  = sum(first, second)
	first  = base * 2
	second = first + offset
	base   = 5
)

var offset int = 3

var counter int

var label, code = describe(7)

var names = "ab" + suffix

var suffix string = "cd"

type Account struct {
	Owner   string
	Balance int
	Next    *Account
}

var head = &Account{Owner: "root", Balance: 100}

func sum(a, b int) int { return a + b }

func describe(n int) (string, int) {
	counter++
	return fmt.Sprint("n=", n), n * n
}

func tick() int {
	counter += 10
	return counter
}

func main() {
	fmt.Println(total, first, second, base, offset)
	fmt.Println(label, code, names, counter)
	head.Next = &Account{"child", 5, nil}
	for a := head; a != nil; a = a.Next {
		fmt.Println(a.Owner, a.Balance)
	}
	fmt.Println(tick(), tick(), counter)
	var zero Account
	fmt.Println(zero.Owner == "", zero.Next == nil, zero.Balance)
}
