package main

func main() {
	var _ int = 5
}
