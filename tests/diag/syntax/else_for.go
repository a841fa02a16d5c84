package main

func main() {
	if a {
	} else for {
	}
}
