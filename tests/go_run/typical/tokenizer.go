package main

import "fmt"

type Kind int

const (
	Number Kind = iota
	Ident
	Op
)

type Token struct {
	Kind Kind
	Text string
}

func (k Kind) Name() string {
	return [...]string{"num", "id", "op"}[k]
}

func tokenize(s string) []Token {
	var toks []Token
	i := 0
	for i < len(s) {
		c := s[i]
		switch {
		case c == ' ':
			i++
		case c >= '0' && c <= '9':
			j := i
			for j < len(s) && s[j] >= '0' && s[j] <= '9' {
				j++
			}
			toks = append(toks, Token{Number, s[i:j]})
			i = j
		case c >= 'a' && c <= 'z':
			j := i
			for j < len(s) && s[j] >= 'a' && s[j] <= 'z' {
				j++
			}
			toks = append(toks, Token{Ident, s[i:j]})
			i = j
		default:
			toks = append(toks, Token{Op, string(c)})
			i++
		}
	}
	return toks
}

func main() {
	for _, t := range tokenize("x = 42 + foo*(7 - y)") {
		fmt.Printf("%-3s %q\n", t.Kind.Name(), t.Text)
	}
}
