// fib.go in C, for the gcc -O2 anchor of bench/runtime.py.
#include "rt.h"

static int fib(int n) {
  if (n < 2) return n;
  return fib(n - 1) + fib(n - 2);
}

int main(void) {
  for (int i = 0; i <= 21; i = i + 3) {
    print_str("fib(");
    print_int(i);
    print_str(") = ");
    print_int(fib(i));
    print_str("\n");
  }
  return 0;
}
