package main

func h() {
}

func main() {
	x := h() + 1
	x && true
}
