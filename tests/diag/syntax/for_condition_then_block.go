package main

func main() {
	for ; c {
	}
}
