package main

import "fmt"

func main() {
	a := 17
	b := 5
	fmt.Print(a+b, " ", a-b, " ", a*b, " ", a/b, " ", a%b, "\n")
	fmt.Print(-a/b, " ", -a%b, " ", a/-b, " ", a%-b, " ", -a/-b, " ", -a%-b, "\n")
	fmt.Print(2+3*4, " ", (2+3)*4, " ", 10-4-3, " ", 100/10/5, " ", 7-2*3+8/2%3, "\n")
	fmt.Print(-2147483648, " ", 2147483647, " ", -2147483647-1, "\n")
	m := -2147483648
	fmt.Print(m, " ", m+1, " ", -(m + 1), " ", m/2, " ", m%7, "\n")
	var big int = 46340
	fmt.Print(big*big, " ", -big*big, " ", big*-big/big, "\n")
	x := 1
	x = x*10 + 2
	x = x*10 + 3
	fmt.Print(x, " ", -x, " ", - -x, " ", -(-(-x)), "\n")
	y := x
	y = y - x - x
	fmt.Print(y, " ", x%10, " ", x/10%10, " ", x/100, "\n")
}
