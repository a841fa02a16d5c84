package main

func f() int {
	return true
}

func main() {
}
