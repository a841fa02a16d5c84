package main

type S struct {}

func main() {
	new(S) + 1
}
