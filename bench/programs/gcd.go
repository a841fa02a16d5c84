package main

import "fmt"

// Euclid's algorithm on many pairs: the number of coprime pairs and a
// checksum of the greatest common divisors and least common multiples.
func gcd(a int, b int) int {
	for b != 0 {
		t := a % b
		a = b
		b = t
	}
	return a
}

func rgcd(a int, b int) int {
	if b == 0 {
		return a
	}
	return rgcd(b, a%b)
}

func main() {
	coprime := 0
	sum := 0
	for a := 1; a <= 150; a++ {
		for b := 1; b <= 150; b++ {
			g := gcd(a, b)
			if g == 1 {
				coprime++
			}
			sum = (sum + g + a/g*b%9973) % 1000000
		}
	}
	fmt.Print("coprime pairs ", coprime, ", checksum ", sum, "\n")
	fmt.Print("rgcd(1071, 462) = ", rgcd(1071, 462), ", rgcd(832040, 514229) = ", rgcd(832040, 514229), "\n")
}
