package main

import "fmt"

type Shape interface {
	Area() float64
	Name() string
}

type Point struct{ X, Y int }

type Rect struct {
	Min, Max Point
	label    string `kind:"label"`
}

type Circle struct {
	*Point
	R float64
}

type Celsius = float64

type List struct {
	head *node
	size int
}

type node struct {
	value int
	next  *node
}

func (r Rect) Area() float64 {
	return float64((r.Max.X - r.Min.X) * (r.Max.Y - r.Min.Y))
}

func (r Rect) Name() string { return "rect " + r.label }

func (c *Circle) Area() float64 { return 3.14159 * c.R * c.R }
func (*Circle) Name() string     { return "circle" }

func (l *List) Push(v int) {
	l.head = &node{value: v, next: l.head}
	l.size++
}

func (l *List) Each(f func(int) bool) {
	for n := l.head; n != nil; n = n.next {
		if !f(n.value) {
			break
		}
	}
}

func describe(s Shape) string {
	switch v := s.(type) {
	case Rect:
		return fmt.Sprint("a rect of width ", v.Max.X-v.Min.X)
	case *Circle, nil:
		return "round or nothing"
	default:
		return v.Name()
	}
}

func main() {
	shapes := []Shape{
		Rect{Point{0, 0}, Point{2, 3}, "r"},
		&Circle{&Point{1, 1}, 2},
		Rect{Min: Point{X: 1}, Max: Point{X: 4, Y: 4}},
	}
	for i, s := range shapes {
		fmt.Println(i, s.Name(), s.Area(), describe(s))
	}
	var l List
	for i := 0; i < 5; i++ {
		l.Push(i * i)
	}
	l.Each(func(v int) bool {
		fmt.Println(v)
		return v > 4
	})
	grid := [][]Point{{{1, 2}, {3, 4}}, {{X: 5}}}
	byName := map[string]*Point{"a": {1, 2}, "b": nil}
	arr := [...]string{2: "c", 0: "a"}
	var t Celsius = 36.6
	p := &Point{}
	(*p).X = 3
	fmt.Println(grid, len(byName), arr, t, *p, Point{} == Point{0, 0})
	if r, ok := shapes[0].(Rect); ok && (r == Rect{}) {
		fmt.Println("empty")
	}
}
