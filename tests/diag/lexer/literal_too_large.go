package main

func main() {
	x := 9223372036854775808
}
