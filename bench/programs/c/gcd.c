// gcd.go in C.
#include "rt.h"

// If a < b the first pass just swaps them: (4, 6) goes to (6, 4), (4, 2), (2, 0) and returns 2.
static int gcd(int a, int b) {
  while (b != 0) {
    int t = a % b;
    a = b;
    b = t;
  }
  return a;
}

static int rgcd(int a, int b) { return b == 0 ? a : rgcd(b, a % b); }

int main(void) {
  int coprime = 0, sum = 0;
  for (int a = 1; a <= 150; a++)
    for (int b = 1; b <= 150; b++) {
      int g = gcd(a, b);
      if (g == 1) coprime++;
      // Dividing by g first is exact and keeps the product small: 4 and 6 add 2 + 12.
      sum = (sum + g + a / g * b % 9973) % 1000000;
    }
  print_str("coprime pairs ");
  print_int(coprime);
  print_str(", checksum ");
  print_int(sum);
  print_str("\nrgcd(1071, 462) = ");
  print_int(rgcd(1071, 462));
  print_str(", rgcd(832040, 514229) = ");
  print_int(rgcd(832040, 514229));
  print_str("\n");
  return 0;
}
