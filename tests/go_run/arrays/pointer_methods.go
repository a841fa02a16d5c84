package main

import "fmt"

type C struct{ n int }

func (c *C) inc() *C {
	c.n++
	return c
}

type Holder struct {
	cs [2]C
}

func main() {
	var kept []*C
	for i := 0; i < 3; i++ {
		var h Holder
		h.cs[1].n = i * 10
		kept = append(kept, h.cs[1].inc())
		var arr [2]C
		kept = append(kept, arr[0].inc())
	}
	for _, c := range kept {
		fmt.Print(c.n, " ")
	}
	fmt.Println()
	s := struct{ in C }{}
	s.in.inc()
	fmt.Println(s)
}
