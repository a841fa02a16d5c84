// sieve.go in C, with the same eight-word structure.
#include "rt.h"

// Counts the primes below 65536 in windows of 256 numbers, using one 256-bit set. The first window
// is sieved by itself and yields a list of small primes; each later window is cleared and crossed
// out with that list. Bit i stands for the number lo + i, and a set bit means not prime.
struct bits {
  unsigned w0, w1, w2, w3, w4, w5, w6, w7;
};

static void clear(struct bits *b) {
  struct bits z = {0};
  *b = z;
}

static void set(struct bits *b, int i) {
  unsigned m = 1u << (i & 31);
  // i must be 0 to 255, since default takes whatever is left; 70 is bit 6 of w2.
  switch (i >> 5) {
    case 0: b->w0 |= m; break;
    case 1: b->w1 |= m; break;
    case 2: b->w2 |= m; break;
    case 3: b->w3 |= m; break;
    case 4: b->w4 |= m; break;
    case 5: b->w5 |= m; break;
    case 6: b->w6 |= m; break;
    default: b->w7 |= m; break;
  }
}

static int get(struct bits *b, int i) {
  unsigned w;
  switch (i >> 5) {
    case 0: w = b->w0; break;
    case 1: w = b->w1; break;
    case 2: w = b->w2; break;
    case 3: w = b->w3; break;
    case 4: w = b->w4; break;
    case 5: w = b->w5; break;
    case 6: w = b->w6; break;
    default: w = b->w7; break;
  }
  return (w >> (i & 31) & 1) != 0;
}

struct prime {
  int p;
  struct prime *next;
};

int main(void) {
  enum { window = 256, limit = 65536 };
  struct bits b = {0};
  set(&b, 0);
  set(&b, 1);
  for (int i = 2; i * i < window; i++)
    if (!get(&b, i))
      for (int j = i * i; j < window; j += i) set(&b, j);
  struct prime *head = 0, *tail = 0;
  int count = 0;
  for (int i = 2; i < window; i++) {
    if (!get(&b, i)) {
      struct prime *q = alloc(sizeof *q);
      q->p = i;
      // Appending keeps the list ascending, which lets the crossing-out loop stop early.
      if (!tail) head = q;
      else tail->next = q;
      tail = q;
      count++;
    }
  }
  int largest = 0;
  // Primes below 256 are enough because limit is 256 squared.
  for (int lo = window; lo < limit; lo += window) {
    clear(&b);
    for (struct prime *q = head; q && q->p * q->p < lo + window; q = q->next) {
      // Rounds lo up to a multiple of the prime: for 256 and 3, 258 / 3 * 3 = 258.
      int start = (lo + q->p - 1) / q->p * q->p;
      for (int j = start; j < lo + window; j += q->p) set(&b, j - lo);
    }
    for (int i = 0; i < window; i++) {
      if (!get(&b, i)) {
        count++;
        largest = lo + i;
      }
    }
  }
  print_str("primes below ");
  print_int(limit);
  print_str(" are ");
  print_int(count);
  print_str(" ; the largest is ");
  print_int(largest);
  print_str("\n");
  return 0;
}
