// brackets.go in C: arrays grown by doubling in place of append.
#include "rt.h"

// Builds pseudo-random bracket strings, checks their nesting and counts windows over their summed
// depths, printing one line a round. generate keeps a stack of the closers still owed, and check
// does the same while reading the string back. depths turns the string into running sums that
// windows scans. The seed carries over between rounds, so the order of the generate calls decides
// the strings.
static unsigned seed = 99;

static unsigned random(void) {
  seed = seed * 1103515245u + 12345u;
  return seed >> 16;
}

struct bytes {
  char *p;
  int len, cap;
};

// Capacity goes 0, 8, 16 and so on; growing moves the bytes, so a copy of b->p taken earlier goes
// stale.
static void push(struct bytes *b, char c) {
  if (b->len == b->cap) {
    int cap = b->cap ? 2 * b->cap : 8;
    char *p = alloc(cap);
    for (int i = 0; i < b->len; i++) p[i] = b->p[i];
    b->p = p;
    b->cap = cap;
  }
  b->p[b->len++] = c;
}

static struct bytes generate(int n, int spoil) {
  struct bytes out = {0, 0, 0}, stack = {0, 0, 0};
  static const char open[] = "([{<", close[] = ")]}>";
  // Runs on until n brackets are opened and the stack is empty, so the string is balanced before
  // any spoiling.
  for (int opened = 0; opened < n || stack.len > 0;) {
    unsigned r = random() % 5;
    if (r < 2 && opened < n) {
      unsigned k = random() % 4;
      push(&out, open[k]);
      push(&stack, close[k]);
      opened++;
    } else if (r < 4 && stack.len > 0) {
      push(&out, stack.p[stack.len - 1]);
      stack.len--;
    } else {
      push(&out, (char)('a' + random() % 26));
    }
  }
  if (spoil) out.p[out.len / 2] = ']';
  return out;
}

static int check(const char *s, int n) {
  struct bytes stack = {0, 0, 0};
  for (int i = 0; i < n; i++) {
    char c = s[i];
    switch (c) {
      case '(': push(&stack, ')'); break;
      case '[': push(&stack, ']'); break;
      case '{': push(&stack, '}'); break;
      case '<': push(&stack, '>'); break;
      case ')': case ']': case '}': case '>':
        // Gives the index of the first wrong closer: "(]" returns 1, "((" returns its length 2,
        // "()" returns -1.
        if (stack.len == 0 || stack.p[stack.len - 1] != c) return i;
        stack.len--;
        break;
    }
  }
  return stack.len > 0 ? n : -1;
}

static int *depths(const char *s, int n) {
  int *prefix = alloc((n + 1) * sizeof *prefix);
  int d = 0;
  for (int i = 0; i < n; i++) {
    switch (s[i]) {
      case '(': case '[': case '{': case '<': d++; break;
      case ')': case ']': case '}': case '>': d--; break;
    }
    // "(())" has depths 1, 2, 1, 0 and gives 0, 1, 3, 4, 4; prefix[0] is not written, so alloc
    // must return zeroed memory.
    prefix[i + 1] = prefix[i] + d;
  }
  return prefix;
}

// Counts pairs i < j whose difference is within limit. j does not retreat, which is exact while
// prefix never falls: 0, 1, 3, 4, 4 with limit 3 gives 8.
static int windows(const int *prefix, int n, int limit) {
  int count = 0, j = 0;
  for (int i = 0; i < n; i++) {
    if (j < i) j = i;
    while (j + 1 < n && prefix[j + 1] - prefix[i] <= limit) j++;
    count += j - i;
  }
  return count;
}

int main(void) {
  for (int k = 0; k < 6; k++) {
    struct bytes s = generate(400 + k * 100, k % 3 == 2);
    int *p = depths(s.p, s.len);
    print_int(s.len);
    print_str(" ");
    print_int(check(s.p, s.len));
    print_str(" ");
    print_int(p[s.len]);
    print_str(" ");
    print_int(windows(p, s.len + 1, 200));
    print_str("\n");
  }
  return 0;
}
