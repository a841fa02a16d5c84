package main

func a() {
	-true
}

func _z() {
	!1
}

func Zz() {
	!"s"
}

func main() {
}
