package main

func main() {
	a, b := x, nil
}
