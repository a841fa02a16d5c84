package main

func main() {
	p := 1
	p.x
}
