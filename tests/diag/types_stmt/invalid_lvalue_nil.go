package main

func main() {
	nil = 1
}
