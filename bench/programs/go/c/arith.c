// arith.go in C.
#include "rt.h"

static int digitSum(int n) {
  int s = 0;
  while (n > 0) {
    s += n % 10;
    n /= 10;
  }
  return s;
}

// Sums the divisors of n below n itself, taking them in pairs d and n / d up to the square root:
// 28 gives 1 + 2 + 14 + 4 + 7 = 28.
static int divisorSum(int n) {
  int s = 1;
  for (int d = 2; d * d <= n; d++) {
    if (n % d == 0) {
      s += d;
      int e = n / d;
      // A square root is its own partner and must count once.
      if (e != d) s += e;
    }
  }
  return s;
}

int main(void) {
  int digits = 0;
  for (int i = 0; i < 20000; i++) digits += digitSum(i);
  int check = 0;
  // The 24-bit mask keeps check * 31 within int.
  for (int i = 1; i < 300; i++)
    for (int j = 1; j < 100; j++) check = (check * 31 + i * j + i % j - j / i) & 0xffffff;
  int perfect = 0, last = 0;
  for (int n = 2; n < 10000; n++) {
    if (divisorSum(n) == n) {
      perfect++;
      last = n;
    }
  }
  print_str("digit sums: ");
  print_int(digits);
  print_str("\nchecksum: ");
  print_int(check);
  print_str("\nperfect numbers: ");
  print_int(perfect);
  print_str(" the largest ");
  print_int(last);
  print_str("\n");
  return 0;
}
