package main

func main() {
	return
	-true
}
