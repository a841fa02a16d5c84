// strings.go in C: a string is a pointer and a length, += allocates the
// joined string as Go's does.
#include "rt.h"

// Joins words of a fixed text into 60 sentences and totals their bytes, vowels, runes, palindromes
// and hashes. A value is a view with a length and no promise of a terminator, so the functions go
// by n. word points into the text without copying, and concat allocates only when both sides have
// bytes.
struct str {
  const char *p;
  int n;
};

static const char text[] = "the quick brown fox jumps over the lazy dog while h\303\251llo w\303\266rld sings \342\234\223 level rotor kayak";
static const int text_len = sizeof text - 1;

static struct str word(int k) {
  int n = 0;
  for (int i = 0; i < text_len; i++)
    if (text[i] == ' ') n++;
  // 16 spaces separate 17 words, so k = 17 wraps to the first.
  k %= n + 1;
  int start = 0;
  for (int i = 0; i < text_len; i++) {
    if (text[i] == ' ') {
      if (k == 0) {
        struct str w = {text + start, i - start};
        return w;
      }
      k--;
      start = i + 1;
    }
  }
  // The last word has no space after it, so the loop cannot return it.
  struct str w = {text + start, text_len - start};
  return w;
}

static struct str concat(struct str a, struct str b) {
  // The result shares the other operand's bytes, which works because no str is written to once
  // built.
  if (b.n == 0) return a;
  if (a.n == 0) return b;
  char *p = alloc(a.n + b.n);
  for (int i = 0; i < a.n; i++) p[i] = a.p[i];
  for (int i = 0; i < b.n; i++) p[a.n + i] = b.p[i];
  struct str s = {p, a.n + b.n};
  return s;
}

static unsigned hash(struct str s) {
  unsigned h = 2166136261u;
  for (int i = 0; i < s.n; i++) {
    // The cast stops bytes above 127 from being sign-extended.
    h ^= (unsigned char)s.p[i];
    h *= 16777619u;
  }
  return h;
}

static int vowels(struct str s) {
  int n = 0;
  for (int i = 0; i < s.n; i++) {
    switch (s.p[i]) {
      case 'a': case 'e': case 'i': case 'o': case 'u': n++;
    }
  }
  return n;
}

// Go's range over a string: one rune a step, a bad byte as one step.
static int runes(struct str s, int *wide) {
  int n = 0;
  *wide = 0;
  for (int i = 0; i < s.n;) {
    unsigned char c = s.p[i];
    int len = 1, r = c;
    // The first byte gives the length, and the index tests keep the reads inside the string.
    if (c >= 0xf0 && i + 3 < s.n) {
      len = 4;
      r = (c & 7) << 18 | (s.p[i + 1] & 63) << 12 | (s.p[i + 2] & 63) << 6 | (s.p[i + 3] & 63);
    } else if (c >= 0xe0 && i + 2 < s.n) {
      len = 3;
      r = (c & 15) << 12 | (s.p[i + 1] & 63) << 6 | (s.p[i + 2] & 63);
    } else if (c >= 0xc0 && i + 1 < s.n) {
      len = 2;
      // The bytes 0xC3 0xA9 give 3 << 6 | 41, which is 233.
      r = (c & 31) << 6 | (s.p[i + 1] & 63);
    }
    n++;
    if (r >= 0x80) (*wide)++;
    i += len;
  }
  return n;
}

// Compares bytes, not runes, so a lone multi-byte character can fail.
static int palindrome(struct str s) {
  for (int i = 0, j = s.n - 1; i < j; i++, j--)
    if (s.p[i] != s.p[j]) return 0;
  return 1;
}

static void print_uint(unsigned v) {
  char buf[12];
  int i = 11;
  buf[i] = 0;
  // Digits are written backwards, and the loop runs once even for 0; ten digits and the terminator
  // fit in buf.
  do {
    buf[--i] = '0' + v % 10;
    v /= 10;
  } while (v);
  print_str(buf + i);
}

int main(void) {
  unsigned h = 0;
  int total = 0, vs = 0, rs = 0, ws = 0, pals = 0;
  struct str space = {" ", 1};
  for (int round = 0; round < 60; round++) {
    struct str s = {"", 0};
    for (int k = 0; k < 12; k++) {
      struct str w = word(round * 7 + k * 3);
      if (palindrome(w)) pals++;
      if (k > 0) s = concat(s, space);
      s = concat(s, w);
    }
    total += s.n;
    vs += vowels(s);
    int wide;
    rs += runes(s, &wide);
    ws += wide;
    // Sentences repeat after 17 rounds; adding the round keeps equal hashes from cancelling in the
    // exclusive or.
    h ^= hash(s) + (unsigned)round;
  }
  print_str("bytes ");
  print_int(total);
  print_str(" vowels ");
  print_int(vs);
  print_str(" runes ");
  print_int(rs);
  print_str(" wide ");
  print_int(ws);
  print_str(" palindromes ");
  print_int(pals);
  print_str("\nhash ");
  print_uint(h);
  print_str("\n");
  return 0;
}
