// gcd.go in C.
#include "rt.h"

// Sums the gcds and counts the coprime pairs for 1 to 200, then counts primes below 30000 by trial
// division.
static int gcd(int a, int b) {
  while (b != 0) {
    // If a < b the first step just swaps them; 48 and 18 go through 12 and 6 to give 6.
    int t = a % b;
    a = b;
    b = t;
  }
  return a;
}

static int isPrime(int n) {
  if (n < 2) return 0;
  if (n % 2 == 0) return n == 2;
  // Even numbers are already settled, and a composite has a divisor no larger than its square
  // root.
  for (int d = 3; d * d <= n; d += 2)
    if (n % d == 0) return 0;
  return 1;
}

int main(void) {
  int coprime = 0, sum = 0;
  for (int a = 1; a <= 200; a++) {
    for (int b = 1; b <= 200; b++) {
      int g = gcd(a, b);
      sum += g;
      if (g == 1) coprime++;
    }
  }
  int primes = 0, last = 0;
  for (int n = 0; n < 30000; n++) {
    if (isPrime(n)) {
      primes++;
      last = n;
    }
  }
  print_str("coprime pairs: ");
  print_int(coprime);
  print_str(" of ");
  print_int(200 * 200);
  print_str(" ; gcd sum ");
  print_int(sum);
  print_str("\nprimes below 30000: ");
  print_int(primes);
  print_str(" ; the last ");
  print_int(last);
  print_str("\n");
  return 0;
}
