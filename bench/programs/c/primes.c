// primes.go in C.
#include "rt.h"

static int is_prime(int n) {
  if (n < 2) return 0;
  // Settles even numbers, so the loop can step through odd divisors only.
  if (n % 2 == 0) return n == 2;
  // A composite has a divisor no larger than its square root: 9 is caught at d = 3, while 7 skips
  // the loop.
  for (int d = 3; d * d <= n; d = d + 2)
    if (n % d == 0) return 0;
  return 1;
}

int main(void) {
  int count = 0, last = 2, gap = 0, tail = 0;
  for (int n = 2; n < 12000; n++) {
    if (is_prime(n)) {
      count++;
      if (n - last > gap) gap = n - last;
      last = n;
      if (n > 11900) tail = tail + n;
    }
  }
  print_int(count);
  print_str(" primes below 12000, largest ");
  print_int(last);
  print_str(", widest gap ");
  print_int(gap);
  print_str("\nsum of those above 11900: ");
  print_int(tail);
  print_str("\n");
  return 0;
}
