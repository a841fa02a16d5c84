package main

func main() {
	nil.x
}
