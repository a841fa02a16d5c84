package main

import "fmt"

// A switch-driven state machine: a lexer over a small source text, run many
// times, counting identifiers, keywords, numbers (and their sum), strings,
// comments and operators.
const src = `func add(x int, y int) int { return x + y } // sum
var count = 42; s := "a string"; for i := 0; i < 10; i++ { count += i * 3 }
/* block */ if count >= 100 && s != "" { count = count - 7 } else { count++ }`

const (
	start = iota
	ident
	number
	str
	slash
	line
	block
	blockStar
)

type counts struct {
	idents, keywords, numbers, sum, strings, comments, ops int
}

func keyword(s string) bool {
	switch s {
	case "func", "return", "var", "for", "if", "else", "int":
		return true
	}
	return false
}

func letter(c byte) bool { return c >= 'a' && c <= 'z' || c >= 'A' && c <= 'Z' || c == '_' }
func digit(c byte) bool  { return c >= '0' && c <= '9' }

func (k *counts) lex(s string) {
	state, begin, value := start, 0, 0
	for i := 0; i <= len(s); i++ {
		var c byte
		if i < len(s) {
			c = s[i]
		}
		switch state {
		case ident:
			if letter(c) || digit(c) {
				continue
			}
			if keyword(s[begin:i]) {
				k.keywords++
			} else {
				k.idents++
			}
			state = start
		case number:
			if digit(c) {
				value = value*10 + int(c-'0')
				continue
			}
			k.numbers++
			k.sum += value
			state = start
		case str:
			if c == '"' {
				k.strings++
				state = start
			}
			continue
		case slash:
			switch c {
			case '/':
				state = line
				continue
			case '*':
				state = block
				continue
			}
			k.ops++
			state = start
		case line:
			if c == '\n' || c == 0 {
				k.comments++
				state = start
			}
			continue
		case block, blockStar:
			if state == blockStar && c == '/' {
				k.comments++
				state = start
			} else if c == '*' {
				state = blockStar
			} else {
				state = block
			}
			continue
		}
		// state is start: c begins a token
		switch {
		case letter(c):
			state, begin = ident, i
		case digit(c):
			state, value = number, int(c-'0')
		case c == '"':
			state = str
		case c == '/':
			state = slash
		case c == ' ' || c == '\n' || c == '\t' || c == 0:
		default:
			k.ops++
		}
	}
}

func main() {
	var k counts
	for round := 0; round < 150; round++ {
		k.lex(src)
	}
	fmt.Println(k)
}
