package main

func f() {
	fmt.Print(1)
}

func f() {
}

func main() {
}
