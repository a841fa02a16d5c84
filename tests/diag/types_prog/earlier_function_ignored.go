package main

func f() {
	-true
}

func f() {
}

func main() {
}
