package main

import "fmt"

type point struct{ x, y int }

type rec struct {
	name string
	tags map[string]bool
	pos  *point
}

type score map[string]int

func main() {
	// fmt's order: ints numerically, strings bytewise, bools false first,
	// structures field by field
	ints := map[int]string{10: "ten", -3: "minus", 2: "two", 0: "zero", -100: "x"}
	strs := map[string]int{"b": 1, "a": 2, "ab": 3, "B": 4, "": 5, "é": 6, "aa": 7}
	bools := map[bool]string{true: "t", false: "f"}
	pts := map[point]int{{2, 1}: 1, {1, 9}: 2, {1, -9}: 3, {-5, 0}: 4}
	uns := map[uint32]int{4000000000: 1, 1: 2, 2147483648: 3}
	fmt.Println(ints)
	fmt.Println(strs)
	fmt.Println(bools, pts, uns)
	type sk struct {
		s string
		n int
	}
	fmt.Println(map[sk]bool{{"b", 1}: true, {"a", 2}: false, {"a", 1}: true, {"", 9}: true})

	// verbs applied to keys and values
	m := map[string]int{"x": 255, "y": 16}
	fmt.Printf("%v|%d|%x|%X|%s|%q\n", m, m, m, m, m, m)
	bm := map[int]int{1: 2, 3: 4}
	fmt.Printf("%d %x %o %b %c %5d|%-4d|%+d\n", bm, bm, bm, bm, map[int]rune{1: 'a'}, bm, bm, bm)
	fmt.Printf("%t %v\n", map[bool]bool{true: false}, map[string]string{"k": "v"})
	fmt.Printf("%T %T %T %T\n", m, bm, map[point][]string{}, score{})
	fmt.Printf("%s\n", map[string][]byte{"b": []byte("hi")})
	fmt.Printf("%v %d\n", map[string][]int{"a": {1, 2}, "b": nil}, map[int][]int{1: {3}})

	// empty and nil maps
	var nm map[string]int
	fmt.Println(nm, map[int]int{}, len(nm))
	fmt.Printf("%v %d [%5v]\n", nm, nm, nm)

	// maps in structures, slices, pointers and other maps
	p := &point{1, 2}
	r := rec{"r", map[string]bool{"z": true, "a": false}, p}
	fmt.Printf("%v\n", r.tags)
	fmt.Printf("%+v\n", rec{"n", nil, nil})
	fmt.Println([]map[string]int{{"a": 1}, nil, {"c": 3, "b": 2}})
	fmt.Println(map[string]map[string]int{"outer": {"y": 2, "x": 1}, "e": {}})
	fmt.Println(map[int]point{2: {3, 4}, 1: {5, 6}})
	fmt.Printf("%+v\n", map[int]point{2: {3, 4}})
	mp := &map[string]int{"a": 1}
	fmt.Println(mp)
	fmt.Printf("%v %+v\n", mp, mp)
	s := score{"bob": 3, "al": 5}
	fmt.Println(s, len(s))

	// Sprint and Sprintf of maps
	t := fmt.Sprint(map[int]bool{2: true, 1: false})
	u := fmt.Sprintf("[%v]", map[string]int{"q": 1})
	v := fmt.Sprintln(map[int]int{}, "end")
	fmt.Print(t, " ", u, " ", v)
	fmt.Println(len(t), t == "map[1:false 2:true]")

	// a bigger map prints sorted too
	big := map[int]int{}
	for i := 0; i < 60; i++ {
		big[(i*37)%61-30] = i
	}
	fmt.Println(big)
	words := map[string]int{}
	for i := 0; i < 30; i++ {
		w := string(rune('a'+i%26)) + string(rune('z'-i%7))
		words[w] += i
	}
	fmt.Println(words)
}
