package main

func f() {
}

func f() {
	-true
}

func main() {
}
