package main

func main() {
	x := "\a\b\f\n\r\t\v\\\"\101\377\x41\xff\u00e9\U0001F600\uFFFF"
}
