package main

func none() {
}

func g() int {
	return none()
}

func main() {
}
