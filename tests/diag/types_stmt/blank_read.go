package main

func main() {
	_ := 5
	_ + 1
}
