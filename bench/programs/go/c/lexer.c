// lexer.go in C.
#include "rt.h"

// Scans a short source text 150 times with a state machine and prints the token totals. In lex, a
// state either consumes the character with continue, or closes its token and breaks to the code
// below the switch, where the same character may begin the next one. The counts add up over the
// rounds, while the scanning state starts afresh in each call.
static const char src[] =
    "func add(x int, y int) int { return x + y } // sum\n"
    "var count = 42; s := \"a string\"; for i := 0; i < 10; i++ { count += i * 3 }\n"
    "/* block */ if count >= 100 && s != \"\" { count = count - 7 } else { count++ }";

// start has no case in lex, so it goes straight to the code below the switch.
enum { start, ident, number, str, slash, line, block, blockStar };

struct counts {
  int idents, keywords, numbers, sum, strings, comments, ops;
};

static int eq(const char *a, int n, const char *b) {
  int i = 0;
  for (; i < n; i++)
    if (b[i] != a[i]) return 0;
  // The keyword must end here too, or "fo" would match "for".
  return b[i] == 0;
}

static int keyword(const char *s, int n) {
  switch (n) {  // Go compares the lengths first
    case 3: return eq(s, n, "var") || eq(s, n, "for") || eq(s, n, "int");
    case 2: return eq(s, n, "if");
    case 4: return eq(s, n, "func") || eq(s, n, "else");
    case 6: return eq(s, n, "return");
  }
  return 0;
}

static int letter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
static int digit(unsigned char c) { return c >= '0' && c <= '9'; }

static void lex(struct counts *k, const char *s, int n) {
  int state = start, begin = 0, value = 0;
  // The extra step at i == n supplies a 0 that closes a word, number, slash or line comment ending
  // with the text. An open string or block comment is not counted.
  for (int i = 0; i <= n; i++) {
    unsigned char c = i < n ? s[i] : 0;
    switch (state) {
      case ident:
        if (letter(c) || digit(c)) continue;
        if (keyword(s + begin, i - begin)) k->keywords++;
        else k->idents++;
        state = start;
        break;
      case number:
        if (digit(c)) {
          // "42" becomes 4, then 4 * 10 + 2.
          value = value * 10 + (c - '0');
          continue;
        }
        k->numbers++;
        k->sum += value;
        state = start;
        break;
      case str:
        if (c == '"') {
          k->strings++;
          state = start;
        }
        continue;
      case slash:
        if (c == '/') {
          state = line;
          continue;
        }
        if (c == '*') {
          state = block;
          continue;
        }
        // The slash stood alone: count it, then let the current character be handled below.
        k->ops++;
        state = start;
        break;
      case line:
        if (c == '\n' || c == 0) {
          k->comments++;
          state = start;
        }
        continue;
      case block:
      case blockStar:
        if (state == blockStar && c == '/') {
          k->comments++;
          state = start;
        } else if (c == '*') {
          state = blockStar;
        } else {
          state = block;
        }
        continue;
    }
    if (letter(c)) {
      state = ident;
      begin = i;
    } else if (digit(c)) {
      state = number;
      value = c - '0';
    } else if (c == '"') {
      state = str;
    } else if (c == '/') {
      state = slash;
    } else if (c == ' ' || c == '\n' || c == '\t' || c == 0) {
    } else {
      // Operators count by character, so "&&" adds 2.
      k->ops++;
    }
  }
}

int main(void) {
  struct counts k = {0};
  // The 1 taken off is the terminating zero.
  for (int round = 0; round < 150; round++) lex(&k, src, sizeof src - 1);
  print_str("{");
  print_int(k.idents);
  print_str(" ");
  print_int(k.keywords);
  print_str(" ");
  print_int(k.numbers);
  print_str(" ");
  print_int(k.sum);
  print_str(" ");
  print_int(k.strings);
  print_str(" ");
  print_int(k.comments);
  print_str(" ");
  print_int(k.ops);
  print_str("}\n");
  return 0;
}
