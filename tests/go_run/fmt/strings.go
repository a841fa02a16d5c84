package main

import "fmt"

type Name string

func main() {
	s := "héllo"
	fmt.Printf("[%s][%8s][%-8s][%.2s][%8.3s][%q][%x][%X][% x][%#x][%# x][%.2x]\n", s, s, s, s, s, s, s, s, s, s, s, s)
	fmt.Printf("[%v][%08s][%-08s|]\n", s, "ab", "ab")
	fmt.Printf("%q\n", "tab\there \"quoted\" back\\slash \x00 \x7f \xff bell\a")
	fmt.Printf("%+q %#q %#q %q\n", "héllo", "raw `no`", "raw", "\u00ad\u2028 \U0001F600")
	fmt.Printf("%s|%v|%q|%x|\n", "", "", "", "")
	var n Name = "gopher"
	fmt.Printf("%s %v %q %5.2s|\n", n, n, n, n)
	fmt.Printf("%v %#v\n", "a\"b", "a\"b")
	t := fmt.Sprintf("%d-%s", 12, "x")
	fmt.Println(t, len(t))
	u := fmt.Sprint("a", 1, 2, "b", "c", 3, true, false)
	fmt.Println(u)
	fmt.Print("a", 1, 2, "b", "c", 3, true, false, "\n")
	v := fmt.Sprintln("x", 1, "y")
	fmt.Print(v)
	fmt.Println(fmt.Sprintf("%s|%s", fmt.Sprint(1, 2), fmt.Sprintf("%03d", 7)))
	fmt.Println()
	fmt.Print()
	fmt.Printf("no verbs\n")
	w := fmt.Sprintf("")
	fmt.Println(len(w), w == "")
}
