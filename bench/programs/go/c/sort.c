// sort.go in C: arrays from alloc in place of slices.
#include "rt.h"

// Sorts pseudo-random arrays by insertion sort and by quicksort, the last one full of duplicates,
// and prints an order check, samples and a checksum. The arrays draw on one seed, so the order of
// the randoms calls decides their contents.
static unsigned seed = 12345;

static int next(void) {
  seed = seed * 1103515245u + 12345u;
  return (int)(seed >> 16) % 10000;
}

static int *randoms(int n) {
  int *s = alloc(n * sizeof *s);
  for (int i = 0; i < n; i++) s[i] = next();
  return s;
}

static void insertion(int *a, int n) {
  for (int i = 1; i < n; i++) {
    int x = a[i];
    int j = i;
    // Equal values do not pass each other, and the j > 0 test guards the read of a[j - 1].
    while (j > 0 && a[j - 1] > x) {
      a[j] = a[j - 1];
      j--;
    }
    a[j] = x;
  }
}

static void quicksort(int *a, int n) {
  while (n > 1) {
    // The pivot is copied because the swaps may move it.
    int p = a[n / 2];
    int i = 0, j = n - 1;
    while (i <= j) {
      while (a[i] < p) i++;
      while (a[j] > p) j--;
      // Both scans stop at values equal to the pivot and swap them, which keeps the parts balanced
      // when there are many duplicates.
      if (i <= j) {
        int t = a[i];
        a[i] = a[j];
        a[j] = t;
        i++;
        j--;
      }
    }
    // Recursing into the smaller part and looping on the larger keeps the stack depth logarithmic.
    if (j + 1 < n - i) {
      quicksort(a, j + 1);
      a += i;
      n -= i;
    } else {
      quicksort(a + i, n - i);
      n = j + 1;
    }
  }
}

static int sorted(const int *a, int n) {
  for (int i = 1; i < n; i++)
    if (a[i - 1] > a[i]) return 0;
  return 1;
}

static int checksum(const int *a, int n) {
  int sum = 0;
  // Position affects the result, and the remainder keeps the next product within an int.
  for (int i = 0; i < n; i++) sum = (sum * 31 + a[i] * (i % 7 + 1)) % 1000003;
  return sum;
}

static void item(int v) {
  print_str(" ");
  print_int(v);
}

int main(void) {
  int *a = randoms(600);
  insertion(a, 600);
  print_str("insertion: 600 ");
  print_str(sorted(a, 600) ? "true" : "false");
  item(a[0]);
  item(a[599]);
  item(checksum(a, 600));
  print_str("\n");
  int *b = randoms(6000);
  quicksort(b, 6000);
  print_str("quicksort: 6000 ");
  print_str(sorted(b, 6000) ? "true" : "false");
  item(b[0]);
  item(b[3000]);
  item(b[5999]);
  item(checksum(b, 6000));
  print_str("\n");
  int *c = randoms(3000);
  for (int k = 0; k < 3000; k++) c[k] %= 50;
  quicksort(c, 3000);
  print_str("duplicates: ");
  print_str(sorted(c, 3000) ? "true" : "false");
  item(c[0]);
  item(c[2999]);
  item(checksum(c, 3000));
  print_str("\n");
  return 0;
}
