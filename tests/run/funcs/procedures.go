package main

import "fmt"

type Account struct {
	owner   string
	balance int
	ops     int
	frozen  bool
}

func deposit(a *Account, amount int) {
	if a.frozen {
		fmt.Print(a.owner, " is frozen\n")
		return
	}
	a.balance = a.balance + amount
	a.ops++
}

func withdraw(a *Account, amount int) bool {
	if a.frozen || amount > a.balance {
		return false
	}
	a.balance = a.balance - amount
	a.ops++
	return true
}

func report(a *Account) {
	fmt.Print(a.owner, ": ", a.balance, " after ", a.ops, " operations\n")
}

func transfer(from *Account, to *Account, amount int) {
	if withdraw(from, amount) {
		deposit(to, amount)
		return
	}
	fmt.Print("transfer of ", amount, " refused\n")
}

func countdown(n int) {
	for {
		if n == 0 {
			fmt.Print("liftoff\n")
			return
		}
		fmt.Print(n, " ")
		n--
	}
}

func main() {
	a := new(Account)
	a.owner = "alice"
	b := new(Account)
	b.owner = "bob"
	deposit(a, 100)
	deposit(b, 20)
	transfer(a, b, 30)
	transfer(b, a, 500)
	report(a)
	report(b)
	b.frozen = true
	deposit(b, 1)
	fmt.Print(withdraw(b, 1), withdraw(a, 1), "\n")
	countdown(5)
	report(a)
	if a.balance > 0 {
		fmt.Print("done\n")
		return
	}
	fmt.Print("not reached\n")
}
