package main

import "fmt"

type item struct {
	name string
	n    int
}

func main() {
	// copy: the count, overlapping both ways, from a string
	a := []int{1, 2, 3, 4, 5}
	fmt.Println(copy(a, a[2:]), a)
	a = []int{1, 2, 3, 4, 5}
	fmt.Println(copy(a[1:], a), a)
	short := make([]int, 2)
	fmt.Println(copy(short, a), short, copy(a, short[:0]), a)
	b := make([]byte, 3)
	n := copy(b, "héllo")
	fmt.Println(n, b, copy(b[1:], "x"), b, copy(b, ""))
	var none []int
	fmt.Println(copy(none, a), copy(a, none))
	strs := []string{"a", "b", "c"}
	copy(strs, strs[1:])
	fmt.Println(strs)
	// range: index and value, index alone, neither, _ for the index
	for i, v := range []string{"x", "y"} {
		fmt.Print(i, v, " ")
	}
	for i := range a {
		fmt.Print(i)
	}
	count := 0
	for range a {
		count++
	}
	for _, v := range a {
		fmt.Print(" ", v)
	}
	fmt.Println(" count", count)
	// the value is a copy; the length is read once; elements are read as reached
	items := []item{{"a", 1}, {"b", 2}}
	for _, it := range items {
		it.n *= 10
	}
	for i := range items {
		items[i].n *= 100
	}
	fmt.Println(items)
	s := []int{1, 2, 3}
	for i, v := range s {
		if i == 0 {
			s = append(s, 4)
			s[2] = 30
		}
		fmt.Print(v, " ")
	}
	fmt.Println(s)
	t := []int{1, 2, 3}
	for i, v := range t {
		if i == 0 {
			t[1] = 20
		}
		fmt.Print(v, " ")
	}
	fmt.Println()
	// existing variables as targets, break and continue, labels
	var i, v int
	for i, v = range []int{5, 6, 7} {
		if v == 6 {
			continue
		}
	}
	fmt.Println(i, v)
	grid := [][]int{{1, 2, 3}, {4, 5, 6}}
	total := 0
outer:
	for _, row := range grid {
		for _, x := range row {
			if x == 5 {
				break outer
			}
			total += x
		}
	}
	fmt.Println(total)
	var nilRange []int
	for range nilRange {
		fmt.Println("never")
	}
	// range over a call's result, evaluated once
	calls := 0
	for _, v := range make3(&calls) {
		fmt.Print(v)
	}
	fmt.Println(" calls", calls)
	// addresses of range values and of elements
	ptrs := []*int{}
	vals := []int{1, 2, 3}
	for k := range vals {
		ptrs = append(ptrs, &vals[k])
	}
	*ptrs[2] = 33
	fmt.Println(vals)
}

func make3(calls *int) []int {
	*calls++
	return []int{7, 8, 9}
}
