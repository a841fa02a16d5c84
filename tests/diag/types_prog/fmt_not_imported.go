package main

func main() {
	fmt.Print(1)
}
