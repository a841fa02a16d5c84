package main

func main() {
	var p *T = -true
}
