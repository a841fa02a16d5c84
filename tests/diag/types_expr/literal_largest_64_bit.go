package main

func main() {
	9223372036854775807 + 1
}
