package main

func g() {
	x := y + true
}
