package main

func main() {
	nil == nil
}
