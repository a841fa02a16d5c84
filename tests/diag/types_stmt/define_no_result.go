package main

func none() {
}

func main() {
	a := none()
}
