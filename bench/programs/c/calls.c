// calls.go in C.
#include "rt.h"

static int iabs(int x) { return x < 0 ? -x : x; }
static int imax(int a, int b) { return a > b ? a : b; }
static int clamp(int x, int lo, int hi) {
  if (x < lo) return lo;
  if (x > hi) return hi;
  return x;
}
// C's remainder takes the dividend's sign, so a negative x can give results below -500: 1 gives
// -490, which then gives -924.
static int step(int x) { return (x * 7 + 3) % 1001 - 500; }

int main(void) {
  int x = 1, total = 0, best = -1000;
  for (int i = 0; i < 20000; i++) {
    x = step(x);
    // Each round adds 10 to 400, so 20000 rounds stay within 8000000.
    total = total + clamp(iabs(x), 10, 400);
    best = imax(best, x);
  }
  print_str("total ");
  print_int(total);
  print_str(", best ");
  print_int(best);
  print_str(", last ");
  print_int(x);
  print_str("\n");
  return 0;
}
