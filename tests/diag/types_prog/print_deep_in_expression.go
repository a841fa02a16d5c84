package main

import "fmt"

type S struct {
	f int
}

func main() {
}

func g(p *S) int {
	var s *S
	s.f = -g(p) + fmt.Print(1)
	return s.f
}
