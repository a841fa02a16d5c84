// matrix.go in C: the structures passed and returned by value too.
#include "rt.h"

// Computes Fibonacci numbers modulo 32749 from powers of a 2 by 2 matrix, and checks the first
// 1500 against plain addition.
enum { mod = 32749 };

struct mat {
  int a, b, c, d;
};

// Entries must lie in 0 to 32748: two products then sum to at most 2144863008, which still fits an
// int.
static struct mat mul(struct mat m, struct mat n) {
  struct mat r = {
      (m.a * n.a + m.b * n.c) % mod,
      (m.a * n.b + m.b * n.d) % mod,
      (m.c * n.a + m.d * n.c) % mod,
      (m.c * n.b + m.d * n.d) % mod,
  };
  return r;
}

static struct mat pow_(struct mat m, int e) {
  struct mat r = {1, 0, 0, 1};
  while (e > 0) {
    // m holds the next squaring: for e = 5, r takes in m^1 and m^4. An exponent of 0 leaves the
    // identity.
    if ((e & 1) == 1) r = mul(r, m);
    m = mul(m, m);
    e >>= 1;
  }
  return r;
}

static int fib(int n) {
  struct mat m = {1, 1, 1, 0};
  return pow_(m, n).b;
}

int main(void) {
  int a = 0, b = 1, bad = 0, sum = 0;
  for (int n = 0; n < 1500; n++) {
    int f = fib(n);
    if (f != a) bad++;
    sum = (sum + f) % mod;
    int t = (a + b) % mod;
    a = b;
    b = t;
  }
  struct mat id = {1, 0, 0, 1}, f = {1, 1, 1, 0};
  struct mat p = pow_(f, 0);
  print_str("sum ");
  print_int(sum);
  print_str(" bad ");
  print_int(bad);
  print_str(" fib(1000000) ");
  print_int(fib(1000000));
  print_str(p.a == id.a && p.b == id.b && p.c == id.c && p.d == id.d ? " identity true\n" : " identity false\n");
  return 0;
}
