package main

func main() {
	p := nil
}
