package main

func main() {
	"a" * true
}
