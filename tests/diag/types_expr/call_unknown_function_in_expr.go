package main

func main() {
	x := 1 + g(-true)
}
