package main

import "fmt"

type point struct {
	x, y int
}

type pair struct {
	name string
	n    int8
	ok   bool
}

type counts map[string]int

func (c counts) add(s string) { c[s]++ }

var global = map[int]string{3: "three", 1: "one"}

func fill(m map[int]int, n int) {
	for i := 0; i < n; i++ {
		m[i] = i * i
	}
}

func main() {
	// literals, len, reads of present and absent keys
	m := map[string]int{"b": 2, "a": 1, "": 7}
	fmt.Println(m, len(m), m["a"], m["zz"], m[""])
	empty := map[int]bool{}
	fmt.Println(empty, len(empty), empty[5])

	// writes, op=, ++ and --, on present and absent keys
	m["c"] = 3
	m["a"] += 10
	m["b"] *= 5
	m["new"]++
	m["gone"]--
	m["c"] <<= 2
	fmt.Println(m, len(m))
	s := map[int]string{}
	s[1] += "x"
	s[1] += "y"
	s[2] = s[1] + s[3]
	fmt.Println(s)

	// v, ok in := and =, with _
	v, ok := m["b"]
	fmt.Println(v, ok)
	v, ok = m["nope"]
	fmt.Println(v, ok)
	_, ok = m["c"]
	if w, found := m["a"]; found {
		fmt.Println("found", w)
	}
	var x, y = m["new"]
	fmt.Println(ok, x, y)

	// delete: present, absent, again
	delete(m, "b")
	delete(m, "b")
	delete(m, "absent")
	fmt.Println(m, len(m))

	// nil maps read as empty; delete on one does nothing
	var n map[string]int
	fmt.Println(n == nil, n != nil, len(n), n["a"], n)
	delete(n, "a")
	_, ok = n["a"]
	fmt.Println(ok)
	for k := range n {
		fmt.Println("never", k)
	}
	n = m
	fmt.Println(n == nil)

	// a map is a reference: assignment and calls share the table
	alias := m
	alias["shared"] = 42
	fmt.Println(m["shared"], len(m) == len(alias))
	f := make(map[int]int)
	fill(f, 5)
	fmt.Println(f)
	c := counts{}
	c.add("x")
	c.add("x")
	c.add("y")
	fmt.Println(c, len(c))

	// keys of every kind
	bytes := map[byte]int{255: 1, 0: 2, 'a': 3}
	int8s := map[int8]string{-128: "min", 127: "max", -1: "m1"}
	uints := map[uint]bool{4294967295: true, 0: false, 7: true}
	bools := map[bool]int{true: 1, false: 0}
	runes := map[rune]int{'é': 1, 'a': 2, -5: 3}
	u16 := map[uint16]int16{65535: -1, 1: 1}
	fmt.Println(bytes, int8s, uints, bools, runes, u16)
	bytes[254]++
	int8s[-128] += "!"
	fmt.Println(bytes[254], int8s[-128], uints[4294967295], bools[false])

	// structures as keys, compared field by field (strings by content)
	pm := map[point]string{{1, 2}: "a", {0, 0}: "o"}
	pm[point{1, 2}] += "b"
	pm[point{-1, 5}] = "neg"
	fmt.Println(pm, pm[point{1, 2}], len(pm))
	qm := map[pair]int{}
	name := "al"
	qm[pair{name + "ice", 1, true}] = 1
	qm[pair{"alice", 1, true}]++
	qm[pair{"alice", 1, false}] = 5
	qm[pair{"bob", -3, true}] = 9
	fmt.Println(qm, len(qm))

	// pointers as keys: by identity
	p1, p2 := &point{1, 1}, &point{1, 1}
	ptrs := map[*point]int{p1: 1, p2: 2}
	ptrs[p1] += 10
	fmt.Println(ptrs[p1], ptrs[p2], len(ptrs), ptrs[nil])
	ptrs[nil] = 3
	fmt.Println(ptrs[nil], len(ptrs))

	// strings built at run time find the literal's entry
	word := ""
	for _, r := range "key" {
		word += string(r)
	}
	sm := map[string]int{"key": 1}
	sm[word]++
	fmt.Println(sm, sm[word[:2]+"y"])

	// values of every kind: slices, structures, maps, pointers
	groups := map[string][]int{}
	for i := 0; i < 10; i++ {
		k := "odd"
		if i%2 == 0 {
			k = "even"
		}
		groups[k] = append(groups[k], i)
	}
	fmt.Println(groups, len(groups["odd"]), groups["none"] == nil)
	nested := map[int]map[int]bool{}
	for i := 0; i < 3; i++ {
		if nested[i%2] == nil {
			nested[i%2] = map[int]bool{}
		}
		nested[i%2][i] = true
	}
	fmt.Println(nested, nested[5][1], len(nested[0]))
	structs := map[string]point{"p": {3, 4}}
	fmt.Println(structs["p"].x, structs["q"].y, structs)
	tmp := structs["p"]
	tmp.x = 30
	structs["p"] = tmp
	fmt.Println(structs)
	ptrv := map[int]*point{1: {5, 6}}
	ptrv[1].x = 50
	fmt.Println(*ptrv[1], ptrv[2] == nil)

	// package-level maps
	global[2] = "two"
	fmt.Println(global, len(global))

	// maps inside structures and slices
	type holder struct {
		name string
		m    map[string]int
	}
	h := holder{"h", map[string]int{"z": 26, "y": 25}}
	hs := []map[int]int{{1: 1}, nil, {}}
	fmt.Println(h, hs, len(hs[0]))
	fmt.Printf("%v %+v\n", h, h)
}
