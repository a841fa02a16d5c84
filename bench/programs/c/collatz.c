// collatz.go in C.
#include "rt.h"

// Needs n >= 1, since 0 halves to itself forever. 1 takes 0 steps; 3 takes 7.
static int steps(int n) {
  int s = 0;
  while (n != 1) {
    if (n % 2 == 0) n = n / 2;
    else n = 3 * n + 1;
    s++;
  }
  return s;
}

int main(void) {
  int best = 0, arg = 0, total = 0;
  for (int n = 1; n < 4000; n++) {
    int s = steps(n);
    total = total + s;
    // Strictly greater, so the smallest start wins a tie.
    if (s > best) {
      best = s;
      arg = n;
    }
  }
  print_str("longest chain below 4000 starts at ");
  print_int(arg);
  print_str(" with ");
  print_int(best);
  print_str(" steps; ");
  print_int(total);
  print_str(" steps in all\n");
  return 0;
}
