package main

func main() {
	y = 1
}
