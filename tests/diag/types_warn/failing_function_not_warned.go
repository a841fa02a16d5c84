package main

func a() {
	x := 1
	-true
}

func main() {
}
