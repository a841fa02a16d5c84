package main

import "fmt"

func two() (int, int) {
	return 1, 2
}

func main() {
	fmt.Print(two(), 1)
}
