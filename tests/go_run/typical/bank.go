package main

import "fmt"

type Account struct {
	Owner   string
	Balance int
	History *Entry
}

type Entry struct {
	Amount int
	Note   string
	Prev   *Entry
}

func NewAccount(owner string) *Account {
	return &Account{Owner: owner}
}

func (a *Account) Deposit(n int, note string) {
	a.Balance += n
	a.History = &Entry{n, note, a.History}
}

func (a *Account) Withdraw(n int) bool {
	if n > a.Balance {
		fmt.Printf("%s: cannot withdraw %d (balance %d)\n", a.Owner, n, a.Balance)
		return false
	}
	a.Deposit(-n, "withdrawal")
	return true
}

func (a Account) String2() string {
	return fmt.Sprintf("%-8s|%6d", a.Owner, a.Balance)
}

func main() {
	alice := NewAccount("alice")
	bob := NewAccount("bob")
	alice.Deposit(100, "salary")
	bob.Deposit(50, "gift")
	alice.Withdraw(30)
	bob.Withdraw(80)
	accounts := 0
	for e := alice.History; e != nil; e = e.Prev {
		fmt.Printf("  %+5d %q\n", e.Amount, e.Note)
		accounts++
	}
	fmt.Println(alice.String2())
	fmt.Println(bob.String2())
	last := *alice.History
	last.Prev = nil
	fmt.Printf("%d entries, last %+v\n", accounts, last)
}
