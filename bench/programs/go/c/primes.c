// primes.go in C: a byte array for the sieve, the primes in an array
// sized by a first count.
#include "rt.h"

// Sieves the primes up to 100000 into an ascending array, from which main takes the gaps between
// neighbours and the twin pairs.
static int *sieve(int n, int *count) {
  char *composite = alloc(n + 1);
  // A composite up to n has a factor no larger than its square root, so crossing out stops there.
  // Unmarked entries are read as 0, so alloc must return zeroed memory.
  for (int i = 2; i * i <= n; i++)
    if (!composite[i])
      for (int j = i * i; j <= n; j += i) composite[j] = 1;
  int k = 0;
  for (int i = 2; i <= n; i++)
    if (!composite[i]) k++;
  // The first pass only counts, so the array is exactly filled by the second.
  int *primes = alloc(k * sizeof *primes);
  k = 0;
  for (int i = 2; i <= n; i++)
    if (!composite[i]) primes[k++] = i;
  *count = k;
  return primes;
}

int main(void) {
  const int n = 100000;
  int count;
  int *primes = sieve(n, &count);
  print_str("primes up to ");
  print_int(n);
  print_str(" : ");
  print_int(count);
  print_str(" the last ");
  print_int(primes[count - 1]);
  print_str("\n");
  // Indexed by gap size; the widest gap below 100000 is 72, but a larger n may need more entries.
  int *gaps = alloc(100 * sizeof *gaps);
  int widest = 0;
  for (int i = 1; i < count; i++) {
    int g = primes[i] - primes[i - 1];
    gaps[g]++;
    if (g > widest) widest = g;
  }
  print_str("widest gap: ");
  print_int(widest);
  print_str("\n");
  for (int g = 1; g <= 12; g++) {
    if (gaps[g] > 0) {
      print_str("gap ");
      print_int(g);
      print_str(" occurs ");
      print_int(gaps[g]);
      print_str(" times\n");
    }
  }
  int twins = 0;
  for (int i = 1; i < count; i++)
    if (primes[i] - primes[i - 1] == 2) twins++;
  print_str("twin pairs: ");
  print_int(twins);
  print_str("\n");
  return 0;
}
