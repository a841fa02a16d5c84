package main

func main() {
	{ ; }
}
