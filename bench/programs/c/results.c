// results.go in C: the several results come back through pointers.
#include "rt.h"

static void divmod(int a, int b, int *q, int *r) {
  *q = a / b;
  *r = a % b;
}

static void minmax(int a, int b, int c, int *lo, int *hi) {
  *lo = a;
  *hi = a;
  if (b < *lo) *lo = b;
  if (b > *hi) *hi = b;
  if (c < *lo) *lo = c;
  if (c > *hi) *hi = c;
}

// Leaves the nth and next Fibonacci numbers, modulo 100000, in ra and rb; n = 0 gives 0 and 1.
static void fibpair(int n, int *ra, int *rb) {
  int a = 0, b = 1;
  for (int i = 0; i < n; i++) {
    // Reducing here keeps a + b below 200000 however large n is.
    int t = (a + b) % 100000;
    a = b;
    b = t;
  }
  *ra = a;
  *rb = b;
}

int main(void) {
  int qs = 0, rs = 0, spread = 0;
  for (int i = 1; i <= 6000; i++) {
    int q, r, lo, hi;
    // The product peaks at 47514000, within a 32-bit int, and the divisor runs from 1 to 97, so it
    // is never zero.
    divmod(i * 7919 % 100003, i % 97 + 1, &q, &r);
    qs = (qs + q) % 1000000;
    rs = rs + r;
    minmax(q, r, i % 1000, &lo, &hi);
    spread = (spread + hi - lo) % 1000000;
  }
  print_str("quotients ");
  print_int(qs);
  print_str(", remainders ");
  print_int(rs);
  print_str(", spread ");
  print_int(spread);
  print_str("\n");
  int a, b;
  fibpair(1000, &a, &b);
  print_str("fibpair(1000) = ");
  print_int(a);
  print_str(" ");
  print_int(b);
  print_str("\n");
  return 0;
}
