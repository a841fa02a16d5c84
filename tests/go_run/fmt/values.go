package main

import "fmt"

type Point struct {
	X, Y int
}

type Box struct {
	Name  string
	At    Point
	Ok    bool
	Small uint8
	Next  *Box
}

type pair struct {
	a int
	b string
}

func main() {
	p := Point{1, -2}
	fmt.Printf("%v %+v %d %x %5d|\n", p, p, p, p, p)
	q := &Point{3, 4}
	fmt.Printf("%v %+v %d\n", q, q, q)
	var nilp *Point
	fmt.Printf("%v %d %s %+v\n", nilp, nilp, nilp, nilp)
	fmt.Println(p, q, nilp)
	b := Box{Name: "b", At: Point{5, 6}, Ok: true, Small: 9}
	fmt.Printf("%v\n%+v\n", b, b)
	fmt.Println(b)
	pb := &b
	fmt.Println(pb)
	fmt.Printf("%s\n", pair{1, "x"})
	fmt.Printf("%d\n", pair{1, "x"})
	fmt.Printf("%q\n", pair{65, "x"})
	// verbs that do not fit, missing and extra operands
	fmt.Printf("%d %s %t %x\n", "hi", 5, 7, true)
	fmt.Printf("%d %d\n", 1)
	fmt.Printf("%d\n", 1, "two", 3, nil)
	fmt.Printf("%z %!\n", 3, 4)
	fmt.Printf("100%%, %5%|\n")
	fmt.Printf("%")
	fmt.Println()
	fmt.Printf("%d %")
	fmt.Println()
	fmt.Printf("%[2]d %[1]d %d\n", 10, 20)
	fmt.Printf("%[3]d %[0]d %[x]d\n", 1, 2)
	fmt.Printf("%T %T %T %T %T %T %T\n", 1, "s", true, p, q, b, pair{})
	var r rune = 'x'
	var by byte = 'y'
	fmt.Printf("%T %T %T\n", r, by, nil)
	fmt.Printf("%v %d %s\n", nil, nil, nil)
	fmt.Println(nil, "x", nil)
	fmt.Printf("%5v|%-5v|\n", nil, nil)
	fmt.Printf("%s %d\n", p, &p)
	fmt.Printf("%v\n", struct {
		A int
		B string
	}{1, "z"})
	fmt.Printf("%d\n", struct{ A int }{1}, "x")
	fmt.Printf("%6.2v|%-4v|\n", Point{1, 2}, pair{3, "ab"})
	fmt.Printf("%!d(string=hi)\n")
	fmt.Printf("%s\n", fmt.Sprintf("%v", &Box{Name: "n"}))
}
