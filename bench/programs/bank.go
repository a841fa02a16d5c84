package main

import "fmt"

// A bank of accounts kept in a list, and a stack of transactions that is
// replayed and undone.
type Account struct {
	id      int
	balance int
	next    *Account
}

type Bank struct {
	first *Account
	count int
}

type Op struct {
	from   int
	to     int
	amount int
	below  *Op
}

type Stack struct {
	top  *Op
	size int
}

func open(b *Bank, id int, balance int) {
	a := new(Account)
	a.id = id
	a.balance = balance
	a.next = b.first
	b.first = a
	b.count++
}

func find(b *Bank, id int) *Account {
	a := b.first
	for i := 0; i < b.count; i++ {
		if a.id == id {
			return a
		}
		a = a.next
	}
	return b.first
}

func transfer(b *Bank, from int, to int, amount int) bool {
	f := find(b, from)
	t := find(b, to)
	if f.balance < amount {
		return false
	}
	f.balance = f.balance - amount
	t.balance = t.balance + amount
	return true
}

func push(s *Stack, from int, to int, amount int) {
	o := new(Op)
	o.from = from
	o.to = to
	o.amount = amount
	o.below = s.top
	s.top = o
	s.size++
}

func total(b *Bank) int {
	t := 0
	a := b.first
	for i := 0; i < b.count; i++ {
		t = t + a.balance
		a = a.next
	}
	return t
}

func main() {
	b := new(Bank)
	for i := 0; i < 40; i++ {
		open(b, i, 1000+i*10)
	}
	s := new(Stack)
	x := 7
	refused := 0
	for k := 0; k < 3000; k++ {
		from := x % 40
		x = (x*31 + 17) % 10007
		to := x % 40
		x = (x*31 + 17) % 10007
		amount := x % 500
		if transfer(b, from, to, amount) {
			push(s, from, to, amount)
		} else {
			refused++
		}
	}
	fmt.Print("done ", s.size, ", refused ", refused, ", total ", total(b), "\n")
	fmt.Print("account 0: ", find(b, 0).balance, ", account 39: ", find(b, 39).balance, "\n")
	undone := 0
	for s.size > 0 {
		o := s.top
		if transfer(b, o.to, o.from, o.amount) {
			undone++
		}
		s.top = o.below
		s.size--
	}
	fmt.Print("undone ", undone, ", account 0: ", find(b, 0).balance, ", total ", total(b), "\n")
}
