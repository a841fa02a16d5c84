package main

type S struct {}

func main() {
	var p *S
	p = nil
}
