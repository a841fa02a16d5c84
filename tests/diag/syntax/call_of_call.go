package main

func main() {
	f(x)(y)
}
