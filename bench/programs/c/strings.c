// strings.go in C.
#include "rt.h"

static const char *word(int n) {
  // Multiples of 15 must be tested first, or 15 would stop at the test for 3 and give Fizz.
  if (n % 15 == 0) return "FizzBuzz";
  if (n % 3 == 0) return "Fizz";
  if (n % 5 == 0) return "Buzz";
  return "";
}

static const char *day(int n) {
  // Remainder 0 is Mon, so counting from 1 starts at Tue and 7 wraps to Mon.
  int d = n % 7;
  if (d == 0) return "Mon";
  if (d == 1) return "Tue";
  if (d == 2) return "Wed";
  if (d == 3) return "Thu";
  if (d == 4) return "Fri";
  if (d == 5) return "Sat";
  return "Sun";
}

static const char *parity(int n) { return n % 2 == 0 ? "even" : "odd"; }

int main(void) {
  for (int i = 1; i <= 1000; i++) {
    const char *w = word(i);
    print_int(i);
    print_str(" ");
    print_str(day(i));
    print_str(" ");
    print_str(parity(i));
    print_str(" ");
    print_str(w);
    print_str("\n");
  }
  return 0;
}
