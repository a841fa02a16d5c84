package main

import "fmt"

type Rec struct {
	id    int
	tags  [2]string
	score [3]int8
}

func (r Rec) total() int {
	t := 0
	for _, s := range r.score {
		t += int(s)
	}
	r.score[0] = 100
	return t
}

func (r *Rec) bump() { r.score[1]++ }

func main() {
	rs := []Rec{{1, [2]string{"a", "b"}, [3]int8{1, 2, 3}}, {id: 2}}
	rs = append(rs, Rec{id: 3, tags: [2]string{"c"}})
	rs[0].bump()
	fmt.Println(rs, rs[0].total(), rs[0].score)
	fmt.Printf("%+v\n", rs[2])
	p := &rs[1]
	p.tags[1] = "z"
	fmt.Println(*p, p.total())
	fmt.Println(&rs[0] == &rs[0], rs[0] == rs[1], rs[1] == Rec{id: 2, tags: [2]string{"", "z"}})
	q := &Rec{id: 9}
	q.score[2] = -1
	fmt.Println(q, *q)
	nested := [2][2]string{{"a", "b"}, {"c", "d"}}
	other := nested
	fmt.Println(nested == other)
	other[1][1] = "e"
	fmt.Println(nested == other, nested, other)
	type Wrap struct{ inner [2][2]string }
	w1, w2 := Wrap{nested}, Wrap{other}
	fmt.Println(w1 == w2, w1.inner[1] == w2.inner[1], w1.inner[0] == w2.inner[0])
	items := []struct {
		k [2]int
		v string
	}{{[2]int{1, 2}, "x"}, {k: [2]int{3}}}
	for _, it := range items {
		fmt.Print(it.k, it.v, ";")
	}
	fmt.Println()
	arrp := [2]*Rec{q, nil}
	fmt.Println(arrp[0].id, arrp[1] == nil)
	var mat [2][3]int
	mat[1] = [3]int{4, 5, 6}
	col := [2]int{mat[0][2], mat[1][2]}
	fmt.Println(mat, col, mat[1][1:])
	u8 := [4]uint8{250, 251, 252, 253}
	for i := range u8 {
		u8[i] += 10
	}
	i16 := [2]int16{32767, -32768}
	i16[0]++
	i16[1]--
	fmt.Println(u8, i16)
}
