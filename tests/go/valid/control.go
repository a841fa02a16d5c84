package main

import "fmt"

var (
	counter int
	names   = []string{"zero", "one", "two"}
	table   map[string][]int
)

func classify(n int) string {
	switch {
	case n < 0:
		return "negative"
	case n == 0:
		return "zero"
	case n%2 == 0:
		return "even"
	}
	return "odd"
}

func days(month int) (d int) {
	switch m := month; m {
	case 2:
		d = 28
	case 4, 6, 9, 11:
		d = 30
	default:
		d = 31
	}
	return
}

func fall(n int) (out []string) {
	switch n {
	case 0:
		out = append(out, "zero")
		fallthrough
	case 1:
		out = append(out, "one")
	}
	return
}

func search(grid [][]int, want int) (int, int) {
outer:
	for i, row := range grid {
		for j := range row {
			if row[j] == want {
				return i, j
			} else if row[j] > want {
				continue outer
			}
		}
	}
	goto end
end:
	return -1, -1
}

func counterGen() func() int {
	c := 0
	return func() int {
		c++
		return c
	}
}

func safeDiv(a, b int) (q int, err error) {
	defer func() {
		if r := recover(); r != nil {
			err = fmt.Errorf("%v", r)
		}
	}()
	q = a / b
	return
}

func main() {
	for _, n := range []int{-1, 0, 3, 4} {
		fmt.Println(classify(n), days(n+2))
	}
	fmt.Println(fall(0), fall(1))
	fmt.Println(search([][]int{{1, 2}, {3, 4}}, 3))
	next := counterGen()
	next()
	fmt.Println(next())
	if _, err := safeDiv(1, 0); err != nil {
		fmt.Println("error:", err)
	}
	i := 0
	for {
		i++
		if i > 3 {
			break
		}
	}
	for i < 10 {
		i *= 2
	}
	var k int
	var v string
	for k, v = range names {
	}
	for range names {
		counter++
	}
	table = make(map[string][]int, 4)
	table["x"] = append(table["x"], 1, 2)
	if vals, ok := table["x"]; !ok {
		fmt.Println("missing")
	} else if len(vals) > 1 {
		fmt.Println(vals[1:], vals[:1], vals[0:1:2])
	} else {
		fmt.Println("short")
	}
	delete(table, "x")
	s := "héllo"
	bs := []byte(s)
	rs := []rune(s)
	fmt.Println(k, v, counter, i, len(bs), len(rs), string(rs[1]), s[1:3])
	func() { fmt.Println("now") }()
	ch := make(chan int, 1)
	go func(c chan<- int) { c <- 1 }(ch)
	fmt.Println(<-ch)
	p := new(int)
	*p += 2
	var f func(int) int = func(x int) int { return x * *p }
	fmt.Println(f(3), [2]bool{true}, struct{ a int }{1}, interface{}(nil) == nil)
	;
}
