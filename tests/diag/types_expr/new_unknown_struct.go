package main

func main() {
	new(T)
}
