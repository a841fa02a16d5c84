package main

func main() {
	q.x = 1
}
