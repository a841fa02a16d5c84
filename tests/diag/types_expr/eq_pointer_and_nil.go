package main

type S struct {}

func main() {
	p := new(S)
	p == nil
}
