package main

func main() {
	true || 2
}
