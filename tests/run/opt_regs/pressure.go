package main

import "fmt"

// More values live at once than there are registers, across calls and loops.

type Acc struct {
	sum   int
	count int
}

func bump(a *Acc, v int) int {
	a.sum = a.sum + v
	a.count++
	return a.count
}

func id(x int) int { return x }

func main() {
	a := new(Acc)
	v0, v1, v2, v3, v4, v5, v6, v7 := 1, 2, 3, 4, 5, 6, 7, 8
	v8, v9, v10, v11, v12, v13, v14, v15 := 9, 10, 11, 12, 13, 14, 15, 16
	v16, v17, v18, v19, v20, v21, v22, v23 := 17, 18, 19, 20, 21, 22, 23, 24
	for i := 0; i < 5; i++ {
		v0 = v0 + v1*i
		v1 = v1 + id(v2) - i
		v2 = v2 + v3
		v3 = v3 - v4 + bump(a, v5)
		v4 = v4 + v5%3
		v5 = v5 + v6/2
		v6 = v6 + v7
		v7 = v7 + id(v8)
		v8 = v8 - v9 + i
		v9 = v9 + v10
		v10 = v10 + bump(a, v11)
		v11 = v11 + v12
		v12 = v12 - v13
		v13 = v13 + v14*2
		v14 = v14 + v15
		v15 = v15 + id(v16)
		v16 = v16 + v17
		v17 = v17 - v18
		v18 = v18 + v19
		v19 = v19 + bump(a, v20)
		v20 = v20 + v21
		v21 = v21 + v22
		v22 = v22 - v23
		v23 = v23 + v0
	}
	fmt.Print(v0, v1, v2, v3, v4, v5, v6, v7, "\n")
	fmt.Print(v8, v9, v10, v11, v12, v13, v14, v15, "\n")
	fmt.Print(v16, v17, v18, v19, v20, v21, v22, v23, "\n")
	fmt.Print(a.sum, a.count, "\n")
	// one long expression holding many partial values
	x := (v0+v1)*(v2+v3) - (v4+v5)*(v6-v7) + (v8+v9)*(v10-v11) - (v12+v13)*(v14+v15) + (v16-v17)*(v18+v19) - (v20+v21)*(v22-v23)
	y := id(v0) + id(v1)*(id(v2)+id(v3)*(id(v4)+id(v5)*(id(v6)+id(v7))))
	fmt.Print(x, " ", y, "\n")
}
