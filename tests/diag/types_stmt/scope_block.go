package main

func main() {
	{
		y := 1
		y++
	}
	y++
}
