package foo

func main() {
	x := undefined
}
