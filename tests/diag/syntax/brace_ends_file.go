package main
func main() {
}