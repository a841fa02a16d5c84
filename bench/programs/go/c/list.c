// list.go in C.
#include "rt.h"

// Builds a list of 4000 pseudo-random values, reverses it, merge sorts it and checks the result.
// After build, the nodes are relinked in place, so an old head no longer stands for the whole list
// and callers must keep the returned one.
struct elem {
  int v;
  struct elem *next;
};

static struct elem *build(int n, unsigned seed) {
  struct elem *head = 0;
  for (int i = 0; i < n; i++) {
    seed = seed * 1664525u + 1013904223u;
    struct elem *e = alloc(sizeof *e);
    // The shift leaves 20 bits, so v is never negative.
    e->v = (int)(seed >> 12);
    e->next = head;
    head = e;
  }
  return head;
}

static struct elem *reverse(struct elem *l) {
  struct elem *r = 0;
  while (l) {
    struct elem *next = l->next;
    l->next = r;
    r = l;
    l = next;
  }
  return r;
}

static struct elem *split(struct elem *l) {
  // l must not be null. Starting fast one node ahead splits two nodes 1 and 1; otherwise the
  // second half would be empty and sort would recurse forever.
  struct elem *slow = l, *fast = l->next;
  while (fast && fast->next) {
    slow = slow->next;
    fast = fast->next->next;
  }
  struct elem *second = slow->next;
  slow->next = 0;
  return second;
}

static struct elem *merge(struct elem *a, struct elem *b) {
  // A spare first node spares the loop a case for an empty result.
  struct elem *head = alloc(sizeof *head);
  struct elem *tail = head;
  while (a && b) {
    // Taking a on a tie keeps equal values in order.
    if (a->v <= b->v) {
      tail->next = a;
      a = a->next;
    } else {
      tail->next = b;
      b = b->next;
    }
    tail = tail->next;
  }
  tail->next = a ? a : b;
  return head->next;
}

static struct elem *sort(struct elem *l) {
  if (!l || !l->next) return l;
  struct elem *b = split(l);
  return merge(sort(l), sort(b));
}

int main(void) {
  struct elem *l = build(4000, 7);
  l = reverse(l);
  l = sort(l);
  int n = 0, sum = 0, ordered = 1;
  for (struct elem *e = l; e; e = e->next) {
    n++;
    // The mask keeps the sum below 2^28, so adding cannot overflow.
    sum = (sum + e->v) & 0xfffffff;
    if (e->next && e->next->v < e->v) ordered = 0;
  }
  print_str("elements ");
  print_int(n);
  print_str(ordered ? " ordered true sum " : " ordered false sum ");
  print_int(sum);
  print_str(" first ");
  print_int(l->v);
  print_str("\n");
  return 0;
}
