package main

import "fmt"

type Stat struct {
	N   int
	Sum int16
}

type Index map[string][]int

func (ix Index) Add(word string, at int) {
	ix[word] = append(ix[word], at)
}

func count(words []string) map[string]int {
	m := make(map[string]int, len(words))
	for _, w := range words {
		m[w]++
	}
	return m
}

func keys(m map[int]bool) (n int, sum int) {
	for k, v := range m {
		if v {
			n++
		}
		sum += k
	}
	return
}

func main() {
	words := []string{"go", "is", "go", "fun", "", "is", "go"}
	c := count(words)
	fmt.Println(c, len(c), c["go"], c["absent"])
	v, ok := c["fun"]
	_, ok2 := c["nope"]
	fmt.Println(v, ok, ok2)
	delete(c, "is")
	delete(c, "never")
	c["new"] += 5
	c["go"] *= 2
	fmt.Printf("%v %d\n", c, len(c))
	alias := c
	alias["alias"] = 1
	fmt.Println(len(c), c["alias"])
	var nilMap map[int]string
	fmt.Println(nilMap == nil, len(nilMap), nilMap[3] == "", nilMap)
	delete(nilMap, 1)
	set := map[int]bool{3: true, 1: false, 2: true}
	fmt.Println(keys(set))
	stats := map[byte]Stat{'a': {1, 2}, 'b': {N: 3}}
	st := stats['a']
	st.N += 10
	stats['a'] = st
	fmt.Printf("%v %+v\n", stats, stats['z'])
	ix := Index{}
	for i, w := range words {
		ix.Add(w, i)
	}
	fmt.Println(ix, len(ix["go"]))
	nested := map[string]map[int]string{"x": {1: "one"}}
	nested["y"] = map[int]string{}
	nested["y"][2] = "two"
	fmt.Println(nested, len(nested["z"]))
	for k := range set {
		delete(set, k)
	}
	fmt.Println(set, len(set))
	arr := map[[2]int]string{{1, 2}: "a", {0, 0}: "z"}
	fmt.Println(arr[[2]int{1, 2}], len(arr), map[bool]int{true: 1, false: 0})
}
