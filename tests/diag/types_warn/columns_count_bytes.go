package main

import "fmt"

func f(a int,
	  b int) {
	 	longname := 1
}

func main() {
	f(1, 2)
	fmt.Print(1)
}
