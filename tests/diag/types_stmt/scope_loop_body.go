package main

func main() {
	for false {
		y := 1
		y++
	}
	y++
}
