// list.go in C.
#include "rt.h"

struct node {
  int value;
  struct node *next;
};

struct list {
  struct node *first;
  int length;
};

// Prepends, so the list runs from the newest value to the oldest.
static void push(struct list *l, int v) {
  struct node *n = alloc(sizeof *n);
  n->value = v;
  n->next = l->first;
  l->first = n;
  l->length++;
}

static int sum(struct list *l) {
  int s = 0;
  struct node *n = l->first;
  for (int i = 0; i < l->length; i++) {
    s = s + n->value;
    n = n->next;
  }
  return s;
}

// Turns the links round in place, allocating nothing. The old first node keeps its link to the
// second, so the new last node doesn't end in null and walks must stop by length.
static void reverse(struct list *l) {
  if (l->length == 0) return;
  struct node *prev = l->first;
  struct node *cur = prev->next;
  for (int i = 1; i < l->length; i++) {
    // Saved before cur->next is overwritten, or the rest of the list would be lost.
    struct node *next = cur->next;
    cur->next = prev;
    prev = cur;
    cur = next;
  }
  l->first = prev;
}

// Copies even values into new nodes and leaves l as it was. Since push prepends, they come out in
// the opposite order.
static struct list *evens(struct list *l) {
  struct list *r = alloc(sizeof *r);
  struct node *n = l->first;
  for (int i = 0; i < l->length; i++) {
    if (n->value % 2 == 0) push(r, n->value);
    n = n->next;
  }
  return r;
}

int main(void) {
  struct list *l = alloc(sizeof *l);
  int x = 1;
  for (int i = 0; i < 3000; i++) {
    push(l, x);
    x = (x * 37 + 11) % 1009;
  }
  print_str("length ");
  print_int(l->length);
  print_str(", sum ");
  print_int(sum(l));
  print_str(", first ");
  print_int(l->first->value);
  print_str("\n");
  // Five is odd, so the list ends up reversed, with the first pushed value, 1, at the head.
  for (int k = 0; k < 5; k++) reverse(l);
  print_str("after reversing: first ");
  print_int(l->first->value);
  print_str(", sum ");
  print_int(sum(l));
  print_str("\n");
  struct list *e = evens(l);
  print_str("evens ");
  print_int(e->length);
  print_str(", sum ");
  print_int(sum(e));
  print_str("\n");
  return 0;
}
