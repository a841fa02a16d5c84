package main

func f() {
	-true
}
