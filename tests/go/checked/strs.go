package main

import "fmt"

func reverse(s string) string {
	r := ""
	for _, c := range s {
		r = string(c) + r
	}
	return r
}

func count(s string, b byte) (n int) {
	for i := 0; i < len(s); i++ {
		if s[i] == b {
			n++
		}
	}
	return
}

func upper(s string) string {
	out := ""
	for i := range s {
		c := s[i]
		if c >= 'a' && c <= 'z' {
			c -= 'a' - 'A'
		}
		out += string(rune(c))
	}
	return out
}

func main() {
	s := "Hello, 世界"
	fmt.Println(len(s), s[0], s[7:], s[:5], s[1:3], s[:])
	fmt.Println(reverse(s), count("banana", 'a'), upper("go mode"))
	var r rune = '世'
	var b byte = 'A'
	fmt.Println(r, b, string(r), string(rune(b)), '\x41', '\u00e9', "\t|\"q\"|")
	t := `raw\n` + "cooked\n"
	fmt.Print(t)
	fmt.Println(s < "World", s == "Hello, 世界", s != t, "a" >= "b")
	fmt.Printf("%d %s %q %c %x\n", len(t), s, "q", r, 255)
	msg := fmt.Sprintf("%v-%v", 1, "x")
	line := fmt.Sprintln("a", 2)
	all := fmt.Sprint(msg, line)
	print(all)
	println(len(all), msg)
	for i, c := range "héllo" {
		if c == 'l' {
			break
		}
		fmt.Print(i, ":", string(c), " ")
	}
	fmt.Println()
	if len(s) > 100 {
		panic("too long")
	}
}
