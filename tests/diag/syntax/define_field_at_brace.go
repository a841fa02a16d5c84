package main

func main() {
	{ a.f := 1 }
}
