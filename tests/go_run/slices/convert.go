package main

import "fmt"

type bytes []byte
type myByte byte

func main() {
	s := "héllo, 世界"
	b := []byte(s)
	r := []rune(s)
	fmt.Println(len(b), len(r), b[1], r[1], r[8])
	b[0] = 'H'
	fmt.Println(string(b), s, string(r[7:]), string(b[:0]) == "")
	r[0] = 'J'
	fmt.Println(string(r), string([]rune{0x41, -1, 0xD800, 0x110000, 0x1F600, 0}) == "A\uFFFD\uFFFD\uFFFD😀\x00")
	// constants: the capacity is the length
	cb := []byte("abc")
	cr := []rune("añb")
	fmt.Println(len(cb), cap(cb), len(cr), cap(cr))
	empty := []byte("")
	fmt.Println(empty == nil, len(empty), string([]byte(nil)) == "", len([]rune("")))
	// invalid UTF-8 gives U+FFFD runes
	bad := []rune("a\xffb\xe2\x82")
	fmt.Println(len(bad), bad)
	// named types
	var nb bytes = bytes("xyz")
	nb[0] = 'X'
	fmt.Println(string(nb), []myByte("hi"))
	// round trips
	word := "naïve"
	back := string([]rune(word))
	fmt.Println(back == word, string([]byte(word)) == word)
	var acc []byte
	for i := 0; i < 5; i++ {
		acc = append(acc, byte('a'+i))
	}
	fmt.Println(string(acc), string(acc[1:3]))
	rev := []rune("abc→d")
	for i, j := 0, len(rev)-1; i < j; i, j = i+1, j-1 {
		rev[i], rev[j] = rev[j], rev[i]
	}
	fmt.Println(string(rev))
}
