package main

func b() {
	-true
}

func a() {
	!1
}

func main() {
}
