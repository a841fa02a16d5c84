package main

import "fmt"

type Stack struct {
	items []int
}

func (s *Stack) Push(v int) { s.items = append(s.items, v) }

func (s *Stack) Pop() (int, bool) {
	if len(s.items) == 0 {
		return 0, false
	}
	v := s.items[len(s.items)-1]
	s.items = s.items[:len(s.items)-1]
	return v, true
}

func (s *Stack) Len() int { return len(s.items) }

func eval(tokens []string) int {
	var st Stack
	for _, t := range tokens {
		switch t {
		case "+", "-", "*", "/":
			b, _ := st.Pop()
			a, _ := st.Pop()
			switch t {
			case "+":
				st.Push(a + b)
			case "-":
				st.Push(a - b)
			case "*":
				st.Push(a * b)
			case "/":
				st.Push(a / b)
			}
		default:
			n := 0
			for _, c := range t {
				n = n*10 + int(c-'0')
			}
			st.Push(n)
		}
	}
	v, _ := st.Pop()
	return v
}

func main() {
	fmt.Println(eval([]string{"3", "4", "+", "2", "*"}))
	fmt.Println(eval([]string{"100", "7", "/", "3", "-"}))
	var s Stack
	for i := 0; i < 5; i++ {
		s.Push(i * i)
	}
	for s.Len() > 0 {
		v, _ := s.Pop()
		fmt.Print(v, " ")
	}
	fmt.Println()
}
