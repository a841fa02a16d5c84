package main

func main() {
	g(-true)
}
