package main

func main() {
	x := é
}
