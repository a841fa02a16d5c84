// loops.go in C.
#include "rt.h"

int main(void) {
  int sum = 0;
  // The + 1 in both divisors avoids dividing by zero, and reducing at each step keeps sum far from
  // int overflow.
  for (int i = 0; i < 120; i++)
    for (int j = 0; j < 120; j++) sum = (sum + i * j + i / (j + 1) - j % (i + 1)) % 1000003;
  print_str("grid checksum ");
  print_int(sum);
  print_str("\n");
  int right = 0;
  // Ordering a <= b <= c counts 3, 4, 5 once; legs of 59 need c only up to 83.
  for (int a = 1; a < 60; a++)
    for (int b = a; b < 60; b++)
      for (int c = b; c < 85; c++)
        if (a * a + b * b == c * c) right++;
  print_str("right triangles ");
  print_int(right);
  print_str("\n");
  for (int n = 10; n <= 50; n = n + 10) {
    int s = 0;
    int k = 1;
    while (k <= n) {
      s = s + k * k;
      k++;
    }
    print_str("sum of squares to ");
    print_int(n);
    print_str(": ");
    print_int(s);
    print_str("\n");
  }
  return 0;
}
