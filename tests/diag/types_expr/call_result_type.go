package main

func s() string {
	return "a"
}

func main() {
	s() - 1
}
