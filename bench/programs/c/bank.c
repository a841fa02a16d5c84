// bank.go in C.
#include "rt.h"

struct account {
  int id, balance;
  struct account *next;
};
struct bank {
  struct account *first;
  int count;
};
struct op {
  int from, to, amount;
  struct op *below;
};
struct stack {
  struct op *top;
  int size;
};

// Links the new account at the head, so after main's loop account 39 is first and account 0 last.
static void open(struct bank *b, int id, int balance) {
  struct account *a = alloc(sizeof *a);
  a->id = id;
  a->balance = balance;
  a->next = b->first;
  b->first = a;
  b->count++;
}

// The walk is bounded by count, not by a null link. An id that isn't found yields the head
// account, the one opened last.
static struct account *find(struct bank *b, int id) {
  struct account *a = b->first;
  for (int i = 0; i < b->count; i++) {
    if (a->id == id) return a;
    a = a->next;
  }
  return b->first;
}

static int transfer(struct bank *b, int from, int to, int amount) {
  struct account *f = find(b, from);
  struct account *t = find(b, to);
  // Tested before either write, so a refusal leaves both balances alone. An amount equal to the
  // balance passes and leaves 0.
  if (f->balance < amount) return 0;
  f->balance = f->balance - amount;
  // Reads the balance afresh, so when from equals to it puts back what was just taken.
  t->balance = t->balance + amount;
  return 1;
}

static void push(struct stack *s, int from, int to, int amount) {
  struct op *o = alloc(sizeof *o);
  o->from = from;
  o->to = to;
  o->amount = amount;
  o->below = s->top;
  s->top = o;
  s->size++;
}

static int total(struct bank *b) {
  int t = 0;
  struct account *a = b->first;
  for (int i = 0; i < b->count; i++) {
    t = t + a->balance;
    a = a->next;
  }
  return t;
}

int main(void) {
  struct bank *b = alloc(sizeof *b);
  for (int i = 0; i < 40; i++) open(b, i, 1000 + i * 10);
  struct stack *s = alloc(sizeof *s);
  int x = 7, refused = 0;
  for (int k = 0; k < 3000; k++) {
    // From x = 7 the first round gives from 7, to 34 (234 % 40) and amount 271 (7271 % 500).
    int from = x % 40;
    x = (x * 31 + 17) % 10007;
    int to = x % 40;
    x = (x * 31 + 17) % 10007;
    int amount = x % 500;
    if (transfer(b, from, to, amount)) push(s, from, to, amount);
    else refused++;
  }
  print_str("done ");
  print_int(s->size);
  print_str(", refused ");
  print_int(refused);
  print_str(", total ");
  print_int(total(b));
  print_str("\naccount 0: ");
  print_int(find(b, 0)->balance);
  print_str(", account 39: ");
  print_int(find(b, 39)->balance);
  print_str("\n");
  int undone = 0;
  // Newest first, so each payee still holds at least the amount and every reversal passes,
  // bringing account 0 back to 1000.
  while (s->size > 0) {
    struct op *o = s->top;
    if (transfer(b, o->to, o->from, o->amount)) undone++;
    s->top = o->below;
    s->size--;
  }
  print_str("undone ");
  print_int(undone);
  print_str(", account 0: ");
  print_int(find(b, 0)->balance);
  print_str(", total ");
  print_int(total(b));
  print_str("\n");
  return 0;
}
