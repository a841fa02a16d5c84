package main

func main() {
	os.Print(x) + 1
}
