package main

import "fmt"

// Structure values (products stay below 2^31 with this modulus): 2x2 matrices passed, returned and compared by value,
// with value-receiver methods; Fibonacci numbers modulo a prime by
// repeated squaring, checked against the plain recurrence.
const mod = 32749

type mat struct{ a, b, c, d int }

func (m mat) mul(n mat) mat {
	return mat{
		(m.a*n.a + m.b*n.c) % mod,
		(m.a*n.b + m.b*n.d) % mod,
		(m.c*n.a + m.d*n.c) % mod,
		(m.c*n.b + m.d*n.d) % mod,
	}
}

func (m mat) pow(e int) mat {
	r := mat{1, 0, 0, 1}
	for e > 0 {
		if e&1 == 1 {
			r = r.mul(m)
		}
		m = m.mul(m)
		e >>= 1
	}
	return r
}

func fib(n int) int {
	return mat{1, 1, 1, 0}.pow(n).b
}

func main() {
	a, b := 0, 1
	bad, sum := 0, 0
	for n := 0; n < 1500; n++ {
		f := fib(n)
		if f != a {
			bad++
		}
		sum = (sum + f) % mod
		a, b = b, (a+b)%mod
	}
	id := mat{1, 0, 0, 1}
	fmt.Println("sum", sum, "bad", bad, "fib(1000000)", fib(1000000), "identity", mat{1, 1, 1, 0}.pow(0) == id)
}
