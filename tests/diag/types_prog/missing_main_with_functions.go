package main

func f() {
}

func Main() {
}
