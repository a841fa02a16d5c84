// The scanner: longest match over the bytes of the source, rules in order.
#include "kivlexer.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace Kivlexer {

namespace {

constexpr std::array<const char*, static_cast<size_t>(tok::EOF_) + 1> names = {
    "IDENT", "INT",   "STRING", "PACKAGE", "IMPORT", "TYPE",   "STRUCT", "FUNC",  "VAR",    "NEW",
    "RETURN", "FOR",  "IF",     "ELSE",    "INT1",   "BOOL",   "STRING1", "TRUE", "FALSE",  "NIL",
    "SEMI",  "LPAR",  "RPAR",   "BEGIN",   "END",    "STAR",   "COMMA",  "DOT",   "PLUS",   "MINUS",
    "DIV",   "MOD",   "EQ",     "NEQ",     "LE",     "LT",     "GE",     "GT",    "AND",    "OR",
    "NOT",   "DEFINE", "ASSIGN", "INCR",   "DECR",   "EOF",
};

static_assert(std::string_view(names[static_cast<size_t>(tok::NIL)]) == "NIL" &&
              std::string_view(names[static_cast<size_t>(tok::DECR)]) == "DECR" &&
              std::string_view(names[static_cast<size_t>(tok::EOF_)]) == "EOF");

struct keyword {
  std::string_view text;
  tok kind;
};

constexpr keyword keywords[] = {
    {"package", tok::PACKAGE}, {"import", tok::IMPORT}, {"type", tok::TYPE},   {"struct", tok::STRUCT},
    {"func", tok::FUNC},       {"var", tok::VAR},       {"new", tok::NEW},     {"return", tok::RETURN},
    {"for", tok::FOR},         {"if", tok::IF},         {"else", tok::ELSE},   {"int", tok::INT1},
    {"bool", tok::BOOL},       {"string", tok::STRING1}, {"true", tok::TRUE}, {"false", tok::FALSE},
    {"nil", tok::NIL},
};

// The lengths of the shortest and of the longest keyword: a word outside
// them is a name without a look at the table.
constexpr size_t shortest_keyword = [] {
  size_t n = SIZE_MAX;
  for (const keyword& k : keywords) n = std::min(n, k.text.size());
  return n;
}();
constexpr size_t longest_keyword = [] {
  size_t n = 0;
  for (const keyword& k : keywords) n = std::max(n, k.text.size());
  return n;
}();
static_assert(shortest_keyword >= 2, "slot_of reads the second byte of a word");

// The keyword table hashed on the first, second and last bytes and the
// length of a word of shortest_keyword to longest_keyword bytes: every
// keyword has its own slot, so one comparison settles a word.
constexpr size_t slot_of(std::string_view text) {
  auto b = [&](size_t k) { return static_cast<size_t>(static_cast<unsigned char>(text[k])); };
  return (b(0) + b(1) + b(text.size() - 1) + text.size()) & 63;
}

struct keyword_slots {
  keyword slot[64] = {};
  constexpr keyword_slots() {
    for (const keyword& k : keywords) slot[slot_of(k.text)] = k;
  }
};
constexpr keyword_slots keyword_table;

constexpr bool slots_distinct() {
  for (const keyword& k : keywords)
    if (keyword_table.slot[slot_of(k.text)].text != k.text) return false;
  return true;
}
static_assert(slots_distinct());

// (The comparison is a loop: the words are short, a call of memcmp costs more.)
tok keyword_or_ident(std::string_view text) {
  if (text.size() < shortest_keyword || text.size() > longest_keyword) return tok::IDENT;
  const keyword& k = keyword_table.slot[slot_of(text)];
  if (k.text.size() != text.size()) return tok::IDENT;
  for (size_t i = 0; i < text.size(); i++)
    if (k.text[i] != text[i]) return tok::IDENT;
  return k.kind;
}

// The tokens after which a line end (or the end of input) yields a SEMI.
constexpr bool allows_semi(tok t) {
  switch (t) {
    case tok::IDENT: case tok::INT: case tok::STRING:
    case tok::TRUE: case tok::FALSE: case tok::NIL: case tok::RETURN:
    case tok::INT1: case tok::BOOL: case tok::STRING1:
    case tok::RPAR: case tok::END: case tok::INCR: case tok::DECR:
      return true;
    default:
      return false;
  }
}

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// What a lexeme starting with a byte is: the dispatch of next().
enum class lead : uint8_t { other, newline, slash, quote, digit, letter, single, pair };

// A punctuation of two bytes, the lead byte then `second`, or else of the
// lead byte alone; `alone` is EOF_ when the lead byte alone is no token.
struct pair_rule {
  char second = 0;
  tok both = tok::EOF_;
  tok alone = tok::EOF_;
};

// The bytes that may continue an identifier, the blanks, the lead of every
// byte, the token of each one-byte punctuation that no longer one begins
// with, the rules of the others, and the tokens after which a line end
// yields a SEMI, as tables.
struct byte_classes {
  bool word[256] = {};
  bool blank[256] = {};
  lead leads[256] = {};
  tok single[256] = {};
  pair_rule pairs[256] = {};
  bool semi_after[static_cast<size_t>(tok::EOF_) + 1] = {};
  constexpr byte_classes() {
    for (int c = 0; c < 256; c++) {
      char b = static_cast<char>(c);
      word[c] = is_letter(b) || is_digit(b);
      leads[c] = is_digit(b) ? lead::digit : is_letter(b) ? lead::letter : lead::other;
    }
    blank[int{' '}] = blank[int{'\t'}] = blank[int{'\r'}] = true;
    leads[int{'\n'}] = lead::newline;
    leads[int{'/'}] = lead::slash;
    leads[int{'"'}] = lead::quote;
    const std::pair<char, tok> singles[] = {{';', tok::SEMI}, {'(', tok::LPAR}, {')', tok::RPAR},
                                            {'{', tok::BEGIN}, {'}', tok::END}, {'*', tok::STAR},
                                            {',', tok::COMMA}, {'.', tok::DOT}, {'%', tok::MOD}};
    for (auto [c, t] : singles) {
      leads[static_cast<unsigned char>(c)] = lead::single;
      single[static_cast<unsigned char>(c)] = t;
    }
    const std::pair<char, pair_rule> doubles[] = {
        {'+', {'+', tok::INCR, tok::PLUS}}, {'-', {'-', tok::DECR, tok::MINUS}},
        {'=', {'=', tok::EQ, tok::ASSIGN}}, {'!', {'=', tok::NEQ, tok::NOT}},
        {'<', {'=', tok::LE, tok::LT}},     {'>', {'=', tok::GE, tok::GT}},
        {'&', {'&', tok::AND, tok::EOF_}},  {'|', {'|', tok::OR, tok::EOF_}},
        {':', {'=', tok::DEFINE, tok::EOF_}}};
    for (auto [c, r] : doubles) {
      leads[static_cast<unsigned char>(c)] = lead::pair;
      pairs[static_cast<unsigned char>(c)] = r;
    }
    for (size_t t = 0; t <= static_cast<size_t>(tok::EOF_); t++) semi_after[t] = allows_semi(static_cast<tok>(t));
  }
};
constexpr byte_classes classes;

constexpr unsigned char ubyte(char c) { return static_cast<unsigned char>(c); }

int hex_value(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void put_utf8(uint32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

const char* const bad_escape = "unknown escape sequence";

}  // namespace

const char* tok_name(tok t) { return names[static_cast<size_t>(t)]; }

lexer::lexer(std::string_view src)
    : src_(src), size_(src.size() > static_cast<size_t>(INT32_MAX) ? 0 : src.size()) {}

// Ends the current lexeme just before `after` with the token `kind`; the
// token decides whether a following line end inserts a SEMI.
[[gnu::always_inline]] inline void lexer::finish(token& t, tok kind, const char* after) {
  cur_.offset = static_cast<int32_t>(after - src_.data());
  insert_semi_ = classes.semi_after[static_cast<size_t>(kind)];
  t.kind = kind;
}

// Ends the current lexeme at `end_offset` (same line) and raises `msg`.
void lexer::fail_at(int64_t end_offset, std::string msg) {
  cur_.offset = static_cast<int32_t>(end_offset);
  throw Error{std::move(msg)};
}

// At the end of the bytes: the SEMI that the last token asks for, then EOF
// for ever. A source too large for 32-bit offsets has no bytes to scan and
// is refused here, at the first call, before any byte is read.
void lexer::end_of_input(token& t) {
  if (size_ != src_.size()) throw Kivast::Failure{"source too large"};
  t.kind = std::exchange(insert_semi_, false) ? tok::SEMI : tok::EOF_;
}

// The scan runs on a local pointer, `p`: the lexeme's offsets are stored
// once each, and the line fields only at line ends. The rare cases take
// cur_ at the lexeme's first byte. (The common cases make no call and the
// rare ones are tail calls, so that the function needs few registers to be
// saved.)
void lexer::next(token& t) {
  const char* const s = src_.data();
  const char* const end = s + size_;
  const char* p = s + cur_.offset;
  for (;;) {
    while (p != end && classes.blank[ubyte(*p)]) p++;  // spaces, tabs, carriage returns
    const int32_t at = static_cast<int32_t>(p - s);
    start_offset_ = at;
    if (p == end) {
      cur_.offset = at;
      return end_of_input(t);
    }
    // the cases by decreasing frequency
    const char c = *p;
    const lead l = classes.leads[ubyte(c)];
    if (l == lead::letter) return word(t, p);
    if (l == lead::single) return finish(t, classes.single[ubyte(c)], p + 1);
    if (l == lead::newline) {
      p++;
      prev_line_start_ = cur_.line_start;
      cur_.line++;
      cur_.line_start = at + 1;
      if (std::exchange(insert_semi_, false)) {
        cur_.offset = at + 1;
        t.kind = tok::SEMI;
        return;
      }
      continue;
    }
    if (l == lead::pair) {
      const pair_rule& r = classes.pairs[ubyte(c)];
      if (p + 1 != end && p[1] == r.second) return finish(t, r.both, p + 2);
      if (r.alone != tok::EOF_) return finish(t, r.alone, p + 1);
    }
    cur_.offset = at;
    if (l == lead::digit) return number(t, p);
    if (l == lead::slash) {
      if (comment()) {
        p = s + cur_.offset;
        continue;
      }
      return finish(t, tok::DIV, p + 1);
    }
    if (l == lead::quote) return string_literal(t);
    unknown_character();
  }
}

// Skips the comment that starts at the slash at cur_, if one does; false
// when the slash is a division.
[[gnu::always_inline]] inline bool lexer::comment() {
  if (next_is('*')) {
    cur_.offset += 2;
    skip_block_comment();
    return true;
  }
  if (next_is('/')) {
    skip_line_comment();
    return true;
  }
  return false;
}

// The byte at cur_ begins no token (or is the first of an incomplete pair).
void lexer::unknown_character() {
  fail_at(cur_.offset + 1, std::string("unknown character : ") + byte(cur_.offset));
}

// comment: ( "\n" | any byte but the "*/" that ends it )* "*/"
[[gnu::always_inline]] inline void lexer::skip_block_comment() {
  for (;;) {
    if (at_end(cur_.offset)) unterminated_comment();
    char c = byte(cur_.offset++);
    if (c == '\n') {
      cur_.line++;
      cur_.line_start = cur_.offset;
    } else if (c == '*' && !at_end(cur_.offset) && byte(cur_.offset) == '/') {
      cur_.offset++;
      return;
    }
  }
}

void lexer::unterminated_comment() {
  start_offset_ = cur_.offset;
  throw Error{"unterminated comment"};
}

// "//" up to, not including, the next newline or the end of input.
[[gnu::always_inline]] inline void lexer::skip_line_comment() {
  size_t i = static_cast<size_t>(cur_.offset), n = size_;
  const char* s = src_.data();
  while (i < n && s[i] != '\n') i++;
  cur_.offset = static_cast<int32_t>(i);
}

// '"' ( plain byte | escape )* '"', where a plain byte is neither '"', '\\'
// nor newline. A newline or the end of input before the closing quote is an
// unterminated literal; the newline is then part of the lexeme but no line
// is counted.
void lexer::string_literal(token& t) {
  std::string& value = string_value_;
  value.clear();
  int64_t i = cur_.offset + 1;
  for (;;) {
    int64_t plain = i;  // a run of plain bytes is copied at once
    while (!at_end(i) && byte(i) != '"' && byte(i) != '\\' && byte(i) != '\n') i++;
    value.append(src_.data() + plain, static_cast<size_t>(i - plain));
    if (at_end(i)) fail_at(i, "unterminated string literal");
    char c = byte(i);
    if (c == '"') break;
    if (c == '\n') fail_at(i + 1, "unterminated string literal");
    i = escape(i, value);
  }
  finish(t, tok::STRING, src_.data() + i + 1);
  t.text = value;
}

// One escape starting at the backslash at `i`: appends its bytes to `out`
// and returns the offset after it. An invalid one ends the lexeme just after
// the byte where it stops being valid (a value out of range: its last digit).
int64_t lexer::escape(int64_t i, std::string& out) {
  int64_t j = i + 1;
  if (at_end(j)) fail_at(j, bad_escape);
  char c = byte(j);
  switch (c) {
    case 'a': out.push_back('\a'); return j + 1;
    case 'b': out.push_back('\b'); return j + 1;
    case 'f': out.push_back('\f'); return j + 1;
    case 'n': out.push_back('\n'); return j + 1;
    case 'r': out.push_back('\r'); return j + 1;
    case 't': out.push_back('\t'); return j + 1;
    case 'v': out.push_back('\v'); return j + 1;
    case '\\': out.push_back('\\'); return j + 1;
    case '"': out.push_back('"'); return j + 1;
    default: break;
  }
  int digits = 0, base = 16;
  uint32_t max = 255;
  if (c >= '0' && c <= '7') {
    digits = 3, base = 8, j--;  // the first digit is part of the value
  } else if (c == 'x') {
    digits = 2;
  } else if (c == 'u') {
    digits = 4, max = 0x10FFFF;
  } else if (c == 'U') {
    digits = 8, max = 0x10FFFF;
  } else {
    fail_at(j + 1, bad_escape);
  }
  uint32_t v = 0;
  for (int k = 1; k <= digits; k++) {
    if (at_end(j + k)) fail_at(j + k, bad_escape);
    int d = hex_value(byte(j + k));
    if (d < 0 || d >= base) fail_at(j + k + 1, bad_escape);
    v = v * static_cast<uint32_t>(base) + static_cast<uint32_t>(d);
  }
  int64_t after = j + digits + 1;
  if (v > max || (v >= 0xD800 && v < 0xE000 && max > 255)) fail_at(after, bad_escape);
  if (max == 255)
    out.push_back(static_cast<char>(v));
  else
    put_utf8(v, out);
  return after;
}

// [0-9]+ starting at `from`, read as a decimal number that must fit in 63
// bits (past the first digit that makes it too large, `v` is of no use).
void lexer::number(token& t, const char* from) {
  const char* const end = src_.data() + size_;
  const char* p = from;
  uint64_t v = 0;
  bool too_large = false;
  const uint64_t limit = 9223372036854775807ULL;
  for (; p != end && is_digit(*p); p++) {
    uint64_t d = static_cast<uint64_t>(*p - '0');
    if (v < limit / 10 || (v == limit / 10 && d <= limit % 10))  // v * 10 + d <= limit
      v = v * 10 + d;
    else
      too_large = true;
  }
  if (too_large) fail_at(p - src_.data(), "literal constant too large");
  finish(t, tok::INT, p);
  t.value = static_cast<int64_t>(v);
}

// [A-Za-z_][A-Za-z0-9_]*, starting at `from`, then the keyword table.
[[gnu::always_inline]] inline void lexer::word(token& t, const char* from) {
  const char* const end = src_.data() + size_;
  const char* p = from + 1;
  while (p != end && classes.word[ubyte(*p)]) p++;
  std::string_view text(from, static_cast<size_t>(p - from));
  tok kind = keyword_or_ident(text);
  finish(t, kind, p);
  if (kind == tok::IDENT) t.text = text;
}

}  // namespace Kivlexer
