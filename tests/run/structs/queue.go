package main

import "fmt"

type Item struct {
	job  string
	prio int
	next *Item
}

type Queue struct {
	head  *Item
	tail  *Item
	count int
	done  int
}

func enqueue(q *Queue, job string, prio int) {
	it := new(Item)
	it.job = job
	it.prio = prio
	if q.count == 0 {
		q.head = it
	} else {
		q.tail.next = it
	}
	q.tail = it
	q.count++
}

func dequeue(q *Queue) (string, int) {
	it := q.head
	q.head = it.next
	q.count--
	q.done++
	return it.job, it.prio
}

func main() {
	q := new(Queue)
	enqueue(q, "build", 2)
	enqueue(q, "test", 1)
	enqueue(q, "deploy", 3)
	fmt.Print(q.count, " queued, first ", q.head.job, ", last ", q.tail.job, "\n")
	job, prio := dequeue(q)
	fmt.Print(job, " ", prio, "\n")
	enqueue(q, "report", 5)
	for q.count > 0 {
		fmt.Print(dequeue(q))
		fmt.Print(" | ")
	}
	fmt.Print("\n", q.done, " done, ", q.count, " left\n")
	enqueue(q, "again", 9)
	fmt.Print(q.head.job, q.head.prio, q.head.next, q.tail.next, "\n")
	last := q.tail
	last.prio--
	last.prio--
	fmt.Print(last.job, " ", last.prio, " ", q.head.prio, "\n")
}
