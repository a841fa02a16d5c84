package main

import "fmt"

func main() {
	a := [5]int{1, 2, 3, 4, 5}
	lo, hi := 3, 2
	fmt.Println(a[hi:lo])
	fmt.Println(a[lo:hi])
}
