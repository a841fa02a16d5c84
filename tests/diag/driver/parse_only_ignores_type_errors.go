package main

func f(a int) bool {
	return "s" + 1
}

func g() {
	x := y
}
