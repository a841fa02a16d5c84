// collatz.go in C.
#include "rt.h"

// Follows the 3n+1 rule from each start below 12000 and reports the longest chain, the highest
// value and the total steps.
static int chain(unsigned n, unsigned *peak) {
  int steps = 0;
  *peak = n;
  // n must not be 0, which would halve forever; 3 takes 7 steps and peaks at 16.
  while (n != 1) {
    if ((n & 1) == 0) {
      n >>= 1;
    } else {
      n = 3 * n + 1;
      if (n > *peak) *peak = n;
    }
    steps++;
  }
  return steps;
}

int main(void) {
  int best = 0, total = 0;
  unsigned arg = 0, highest = 0;
  for (unsigned n = 1; n < 12000; n++) {
    unsigned p;
    int s = chain(n, &p);
    total += s;
    // Strict comparison keeps the smallest start on a tie.
    if (s > best) {
      best = s;
      arg = n;
    }
    if (p > highest) highest = p;
  }
  print_str("longest chain below 12000: ");
  print_int(arg);
  print_str(" with ");
  print_int(best);
  print_str(" steps\nhighest value: ");
  print_int(highest);
  print_str(" steps in all: ");
  print_int(total);
  print_str("\n");
  return 0;
}
