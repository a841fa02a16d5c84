package main

func main() {
	if true {
		y := 1
		y++
	}
	y++
}
