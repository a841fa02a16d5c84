package main

func main(a int) int {
	return a
}
