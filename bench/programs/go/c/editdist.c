// editdist.go in C: the tables as arrays of rows.
#include "rt.h"

// Computes the edit distance and the longest common subsequence of string pairs, each from a full
// table with one row per prefix of a and one column per prefix of b. line measures and prints a
// fixed pair, while main passes the lengths itself for the random pair.
static int min3(int a, int b, int c) {
  if (b < a) a = b;
  if (c < a) a = c;
  return a;
}

static int length(const char *s) {
  int n = 0;
  while (s[n]) n++;
  return n;
}

static int distance(const char *a, int la, const char *b, int lb) {
  int **d = alloc((la + 1) * sizeof *d);
  for (int i = 0; i <= la; i++) {
    d[i] = alloc((lb + 1) * sizeof **d);
    // Reaching the empty string from i characters takes i deletions.
    d[i][0] = i;
  }
  for (int j = 0; j <= lb; j++) d[0][j] = j;
  for (int i = 1; i <= la; i++)
    for (int j = 1; j <= lb; j++) {
      int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      // The cheapest of deleting, inserting, or substituting, which is free on a match; "kitten"
      // to "sitting" costs 3.
      d[i][j] = min3(d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost);
    }
  return d[la][lb];
}

static int lcs(const char *a, int la, const char *b, int lb) {
  int **rows = alloc((la + 1) * sizeof *rows);
  // Row 0 and column 0 stay unwritten and are read as 0, so alloc must return zeroed memory.
  for (int i = 0; i <= la; i++) rows[i] = alloc((lb + 1) * sizeof **rows);
  for (int i = 1; i <= la; i++) {
    int *prev = rows[i - 1], *cur = rows[i];
    for (int j = 1; j <= lb; j++) {
      // A match extends the diagonal; otherwise the better neighbour carries over. "kitten" and
      // "sitting" share "ittn", so 4.
      if (a[i - 1] == b[j - 1])
        cur[j] = prev[j - 1] + 1;
      else if (prev[j] >= cur[j - 1])
        cur[j] = prev[j];
      else
        cur[j] = cur[j - 1];
    }
  }
  return rows[la][lb];
}

static unsigned seed = 7;

static char *text(int n) {
  char *b = alloc(n + 1);
  for (int i = 0; i < n; i++) {
    seed = seed * 1664525u + 1013904223u;
    // The top two bits give an index from 0 to 3.
    b[i] = "acgt"[seed >> 30];
  }
  return b;
}

static void line(const char *a, const char *b) {
  int la = length(a), lb = length(b);
  print_str(a);
  print_str(" ");
  print_str(b);
  print_str(" ");
  print_int(distance(a, la, b, lb));
  print_str(" ");
  print_int(lcs(a, la, b, lb));
  print_str("\n");
}

int main(void) {
  line("kitten", "sitting");
  line("intention", "execution");
  line("", "abc");
  line("gopher", "gopher");
  // Both texts draw on one seed, so their order matters.
  char *x = text(220), *y = text(200);
  print_str("random: ");
  print_int(distance(x, 220, y, 200));
  print_str(" ");
  print_int(lcs(x, 220, y, 200));
  print_str("\n");
  return 0;
}
