package main

func main() {
	x := 1
	x.f = 2
}
