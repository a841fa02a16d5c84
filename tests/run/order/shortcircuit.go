package main

import "fmt"

type Node struct {
	v    int
	next *Node
}

func t(name string) bool {
	fmt.Print(name, " ")
	return true
}

func f(name string) bool {
	fmt.Print(name, " ")
	return false
}

func positive(n int) bool {
	fmt.Print("check", n, " ")
	return n > 0
}

func main() {
	fmt.Print(f("a") && t("b"), "\n")
	fmt.Print(t("a") && t("b"), "\n")
	fmt.Print(t("a") || t("b"), "\n")
	fmt.Print(f("a") || f("b"), "\n")
	fmt.Print(f("a") && t("b") || t("c"), "\n")
	fmt.Print(t("a") || f("b") && t("c"), "\n")
	fmt.Print(false && t("never"), true || f("never"), "\n")
	if f("x") && t("y") {
		fmt.Print("wrong\n")
	} else {
		fmt.Print("ok\n")
	}
	ok := t("p") && f("q")
	fmt.Print(ok, "\n")
	var p *Node
	n := 0
	if n > 0 && p.v == 1 {
		fmt.Print("wrong\n")
	}
	if n == 0 || p.next.v == 2 {
		fmt.Print("nil never touched\n")
	}
	list := new(Node)
	list.v = 5
	has := false
	if has && list.next.v > 0 {
		fmt.Print("wrong\n")
	}
	fmt.Print(list.v > 0 && list.v < 10, "\n")
	count := 0
	for i := -2; i <= 2; i++ {
		if i != 0 && positive(i) {
			count++
		}
	}
	fmt.Print("\n", count, "\n")
	for i := 0; i < 3 && positive(i+1); i++ {
		fmt.Print(i, " ")
	}
	fmt.Print("\n")
}
