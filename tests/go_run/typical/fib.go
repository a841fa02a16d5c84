package main

import "fmt"

var memo = map[int]int{}

func fib(n int) int {
	if n < 2 {
		return n
	}
	if v, ok := memo[n]; ok {
		return v
	}
	v := fib(n-1) + fib(n-2)
	memo[n] = v
	return v
}

func main() {
	for i := 0; i <= 40; i += 5 {
		fmt.Printf("fib(%d) = %d\n", i, fib(i))
	}
	dp := make([]int, 46)
	dp[1] = 1
	for i := 2; i < len(dp); i++ {
		dp[i] = dp[i-1] + dp[i-2]
	}
	fmt.Println(dp[45], len(memo))
}
