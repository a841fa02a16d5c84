package main

import "fmt"

type point struct {
	X, Y int
}

type named []string

type holder struct {
	name string
	vals []int
	rows [][]byte
}

func main() {
	ints := []int{1, -2, 300}
	var none []int
	fmt.Println(ints, none, []int{}, [][]int{{1, 2}, {3}, nil})
	fmt.Print(ints, none, "\n")
	fmt.Println([]string{"a", "", "c"}, []bool{true, false}, []rune("hé"), []uint16{65535})
	fmt.Println([]point{{1, 2}}, []*point{nil}, named{"x", "y"})
	// the verb applied to each element
	fmt.Printf("%v|%d|%x|%X|%o|%b|%c|%q|%U\n", ints, ints, ints, ints, ints, []int{5}, []rune("ab"), []rune("ab"), []rune("é"))
	fmt.Printf("%5d|%-4d|%05d|%+d|% d\n", ints, ints, ints, ints, ints)
	fmt.Printf("%s|%q|%v|%x|%5s|%-3q\n", []string{"a", "b"}, []string{"a", "b"}, []string{"a"}, []string{"hi", "yo"}, []string{"a"}, []string{"b"})
	fmt.Printf("%d|%s|%t\n", []string{"a"}, []int{1}, []bool{true})
	// a []byte is a string for %s %q %x %X, numbers for %v and %d
	b := []byte("hi\n")
	fmt.Printf("%s|%q|%x|%X|% x|%#x|%v|%d|%c|%08b\n", b, b, b, b, b, b, b, b, b, []byte{5})
	fmt.Printf("%6s|%-6x|%.1s|%.2x\n", []byte("ab"), []byte("ab"), []byte("ab"), []byte("abc"))
	fmt.Printf("%s|%x|%v\n", [][]byte{[]byte("ab"), []byte("c")}, [][]byte{{1, 2}}, [][]byte{{1, 2}})
	fmt.Printf("%s|%v\n", []byte(nil), []byte{})
	// structures holding slices, pointers to slices
	h := holder{"h", []int{1, 2}, [][]byte{[]byte("x")}}
	fmt.Println(h)
	fmt.Printf("%v|%+v|%s\n", h, h, []holder{{name: "e"}})
	fmt.Println(&ints, &[]string{"p"}, &[][]int{{1}})
	var np *[]int
	fmt.Println(np)
	fmt.Printf("%T %T %T %T\n", ints, b, named{}, [][]point{})
	// Sprint and Sprintf
	s := fmt.Sprint(ints, " ", b) + fmt.Sprintf("%v", none) + fmt.Sprintln([]string{"z"})
	fmt.Print(s)
	fmt.Println(len(fmt.Sprint([]int{10, 20})))
}
