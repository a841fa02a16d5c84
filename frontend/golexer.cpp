// The Go-mode lexer. The messages and the points where they are reported
// are those of the Go compiler (go build) for the same input; identifiers
// are ASCII (a non-ASCII letter is refused with a message of its own).
#include "golexer.hpp"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace Golexer {

namespace {

// Cuts Go source bytes into tokens, one per call of next(), and throws an Error with a byte span
// at the first fault. next() first skips blanks and comments, then picks word(), number(), a
// literal reader or op() from the first character; each reader moves pos_ past what it took, and
// next() derives the token's text and span from that movement. The flag nlsemi_ carries state
// between calls: it records whether the last token may end a statement, so that a following line
// end or end of input becomes a semicolon. Characters outside ASCII go through decode(), which
// checks the UTF-8.
struct keyword {
  std::string_view text;  // its length known: no strlen at each comparison
  tok kind;
};
// word() tests the length and first letter before it searches this table, and that test relies on
// the entries: each has at least two letters and starts with a letter from 'b' to 'v'. A keyword
// outside those bounds would come out as an identifier unless the test is widened too.
constexpr keyword keywords[] = {
    {"break", tok::BREAK},   {"case", tok::CASE},     {"chan", tok::CHAN},
    {"const", tok::CONST},   {"continue", tok::CONTINUE}, {"default", tok::DEFAULT},
    {"defer", tok::DEFER},   {"else", tok::ELSE},     {"fallthrough", tok::FALLTHROUGH},
    {"for", tok::FOR},       {"func", tok::FUNC},     {"go", tok::GO},
    {"goto", tok::GOTO},     {"if", tok::IF},         {"import", tok::IMPORT},
    {"interface", tok::INTERFACE}, {"map", tok::MAP}, {"package", tok::PACKAGE},
    {"range", tok::RANGE},   {"return", tok::RETURN}, {"select", tok::SELECT},
    {"struct", tok::STRUCT}, {"switch", tok::SWITCH}, {"type", tok::TYPE},
    {"var", tok::VAR},
};

bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_decimal(int c) { return c >= '0' && c <= '9'; }
bool is_hex(int c) { return is_decimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Setting bit 0x20 folds ASCII capitals to small letters and leaves digits as they are. The
// end-of-input value -1 stays -1, so callers can pass peek() directly. Other characters may
// change, so the result is fit only for comparing with letters or digits.
int lower(int c) { return c | 0x20; }

// Encodes without checking: the caller must keep surrogates and values above 0x10FFFF out. For
// example 0xE9 takes the two-byte branch: 0xC0 | 3 gives C3 and 0x80 | 0x29 gives A9.
void append_utf8(std::string& out, uint32_t r) {
  if (r < 0x80) {
    out += char(r);
  } else if (r < 0x800) {
    out += char(0xC0 | (r >> 6));
    out += char(0x80 | (r & 0x3F));
  } else if (r < 0x10000) {
    out += char(0xE0 | (r >> 12));
    out += char(0x80 | ((r >> 6) & 0x3F));
    out += char(0x80 | (r & 0x3F));
  } else {
    out += char(0xF0 | (r >> 18));
    out += char(0x80 | ((r >> 12) & 0x3F));
    out += char(0x80 | ((r >> 6) & 0x3F));
    out += char(0x80 | (r & 0x3F));
  }
}

// A rune printed as Go's %q does, for the characters of a message.
std::string quote_rune(int32_t r) {
  switch (r) {
    case '\a': return "'\\a'";
    case '\b': return "'\\b'";
    case '\f': return "'\\f'";
    case '\n': return "'\\n'";
    case '\r': return "'\\r'";
    case '\t': return "'\\t'";
    case '\v': return "'\\v'";
    case '\\': return "'\\\\'";
    case '\'': return "'\\''";
    default: break;
  }
  // The longest text here, such as '\x1f' with its quotes, is six characters, so the buffer has
  // room to spare.
  char buf[16];
  if (r < 0x20 || r == 0x7F) {
    std::snprintf(buf, sizeof buf, "'\\x%02x'", unsigned(r));
    return buf;
  }
  std::string out = "'";
  append_utf8(out, uint32_t(r));
  return out + "'";
}

// A rune printed as Go's %#U does: U+0040 '@'.
std::string unicode_name(uint32_t r) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", r);
  std::string out = buf;
  // Control characters, surrogates and values past 0x10FFFF get the number alone. escape() passes
  // such values in for its messages, and append_utf8 must not be asked to encode them.
  bool printable = r >= 0x20 && r != 0x7F && !(r >= 0x80 && r < 0xA0) && r <= 0x10FFFF && !(r >= 0xD800 && r < 0xE000);
  if (printable) {
    out += " '";
    append_utf8(out, r);
    out += "'";
  }
  return out;
}

// The common letters outside ASCII (Latin, Greek, Cyrillic, CJK), which Go
// takes in identifiers and this compiler does not.
bool is_foreign_letter(uint32_t r) {
  // The three exclusions are signs inside the letter ranges: the multiplication sign, the division
  // sign and the Greek question mark. The result only chooses between two messages, since callers
  // raise an error either way.
  return (r >= 0xC0 && r <= 0x24F && r != 0xD7 && r != 0xF7) || (r >= 0x370 && r <= 0x3FF && r != 0x37E) ||
         (r >= 0x400 && r <= 0x4FF) || (r >= 0x4E00 && r <= 0x9FFF);
}

const char* base_name(int base) {
  switch (base) {
    case 2: return "binary";
    case 8: return "octal";
    case 16: return "hexadecimal";
    default: return "decimal";
  }
}

// The prefix is the one number() found: 0 for a plain decimal, '0' for an octal written with a
// bare leading zero, otherwise the lowered letter after the zero.
const char* lit_name(int prefix) {
  switch (prefix) {
    case 'x': return "hexadecimal literal";
    case 'o':
    case '0': return "octal literal";
    case 'b': return "binary literal";
    default: return "decimal literal";
  }
}

// The index of the first '_' of a number's text that does not separate
// two digits (a base prefix counts as a digit), or -1.
long invalid_separator(std::string_view x) {
  // d is the class of the current character and p that of the one before: '0' for a digit, '_' for
  // a separator, '.' for anything else. Starting at '.' makes a leading '_' invalid, while a base
  // prefix resets d to '0', so 0x_1 is accepted.
  int x1 = ' ';
  int d = '.';
  size_t i = 0;
  if (x.size() >= 2 && x[0] == '0') {
    x1 = lower(x[1]);
    if (x1 == 'x' || x1 == 'o' || x1 == 'b') {
      d = '0';
      i = 2;
    }
  }
  for (; i < x.size(); i++) {
    int p = d;
    d = x[i];
    if (d == '_') {
      // A '_' must follow a digit. In 1__2 the second '_' sees p equal to '_', so the result is 2.
      if (p != '0') return long(i);
    } else if (is_decimal(d) || (x1 == 'x' && is_hex(d))) {
      d = '0';
    } else {
      // A '_' must also be followed by a digit, so here the fault is the previous character: 1_.5
      // gives 1. The test after the loop does the same for a '_' that ends the text.
      if (p == '_') return long(i) - 1;
      d = '.';
    }
  }
  if (d == '_') return long(x.size()) - 1;
  return -1;
}

}  // namespace

const char* tok_text(tok t) {
  // Indexed by the value of tok, so the entries must stay in the order of the enumeration. Leaving
  // one out would shift the names after it and leave a null pointer at the end.
  static constexpr std::array<const char*, size_t(tok::COLON) + 1> names = {
      "EOF", "IDENT", "INT", "FLOAT", "IMAG", "RUNE", "STRING",
      "break", "case", "chan", "const", "continue", "default", "defer", "else", "fallthrough", "for", "func", "go",
      "goto", "if", "import", "interface", "map", "package", "range", "return", "select", "struct", "switch",
      "type", "var",
      "+", "-", "*", "/", "%", "&", "|", "^", "<<", ">>", "&^",
      "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>=", "&^=",
      "&&", "||", "<-", "++", "--", "==", "<", ">", "=", "!", "~", "!=", "<=", ">=", ":=", "...",
      "(", ")", "[", "]", "{", "}", ",", ";", ".", ":",
  };
  return names[size_t(t)];
}

lexer::lexer(std::string_view src) : src_(src) {
  // Offsets still count from the real first byte, mark included. decode() refuses the same mark
  // anywhere else, so it has to be stepped over here.
  if (src_.size() >= 3 && src_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // a byte order mark at the start
}

// The span is half open, [at, at + len). The casts to 32 bits rely on the driver, which refuses a
// source of more than INT32_MAX bytes.
void lexer::fail(size_t at, std::string msg, size_t len) const {
  throw Error{std::move(msg), Kivast::location{int32_t(at), int32_t(at + len)}};
}

// The character at i (its length in len): -1 at the end; a NUL, a byte
// order mark or bytes that are not UTF-8 are errors.
int32_t lexer::decode(size_t i, size_t& len) const {
  len = 1;
  int c = peek(i);
  if (c < 0x80) {
    if (c == 0) fail(i, "invalid NUL character");
    return c;
  }
  // The lead byte gives the length. Bytes 0x80 to 0xC1 get 0: they are continuation bytes or would
  // start an overlong two-byte form. Bytes from 0xF5 fall into the three-byte case here and are
  // set to 0 by the next line.
  size_t n = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
  if (c >= 0xF5) n = 0;
  uint32_t r = n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
  bool ok = n != 0;
  for (size_t k = 1; ok && k < n; k++) {
    int b = peek(i + k);
    // A sequence cut off by the end of the input fails here as well, because peek() is then
    // negative.
    if (b < 0 || (b & 0xC0) != 0x80) ok = false;
    else r = (r << 6) | uint32_t(b & 0x3F);
  }
  // Refuses values written in more bytes than they need, surrogates, and values above 0x10FFFF.
  // Two-byte forms need no test, as their lead byte already starts at 0xC2.
  if (ok && ((n == 3 && (r < 0x800 || (r >= 0xD800 && r < 0xE000))) || (n == 4 && (r < 0x10000 || r > 0x10FFFF))))
    ok = false;
  if (!ok) fail(i, "invalid UTF-8 encoding");
  if (r == 0xFEFF) fail(i, "invalid BOM in the middle of the file");
  len = n;
  return int32_t(r);
}

// Skips blanks and comments. A line end (or a comment holding one) where a
// semicolon goes ends with `semi` set and the semicolon in t.
void lexer::skip_space_and_comments(token& t, bool& semi) {
  semi = false;
  for (;;) {
    int c = peek(pos_);
    if (c == ' ' || c == '\t' || c == '\r' || (c == '\n' && !nlsemi_)) {
      pos_++;
      continue;
    }
    // Reached only with nlsemi_ set, since the blank test above takes the other line ends. next()
    // then clears the flag, so a run of empty lines yields a single semicolon.
    if (c == '\n') {
      t.kind = tok::SEMICOLON;
      t.text = "newline";
      t.loc = {int32_t(pos_), int32_t(pos_ + 1)};
      pos_++;
      semi = true;
      return;
    }
    if (c == '/' && peek(pos_ + 1) == '/') {
      size_t i = pos_ + 2;
      // Stops before the line end and leaves it to the next round, which decides whether it
      // becomes a semicolon. The text is decoded just to raise errors on bad characters inside
      // comments.
      while (!at_end(i) && src_[i] != '\n') {
        size_t len;
        decode(i, len);
        i += len;
      }
      pos_ = i;
      continue;
    }
    if (c == '/' && peek(pos_ + 1) == '*') {
      size_t start = pos_, i = pos_ + 2;
      bool newline = false;
      for (;;) {
        if (at_end(i)) fail(start, "comment not terminated", 2);
        if (src_[i] == '*' && peek(i + 1) == '/') break;
        if (src_[i] == '\n') newline = true;
        size_t len;
        decode(i, len);
        i += len;
      }
      pos_ = i + 2;
      // The semicolon spans the whole comment. A comment without a line end leaves nlsemi_ alone,
      // so a line end after it can still produce the semicolon.
      if (newline && nlsemi_) {
        t.kind = tok::SEMICOLON;
        t.text = "newline";
        t.loc = {int32_t(start), int32_t(pos_)};
        semi = true;
        return;
      }
      continue;
    }
    return;
  }
}

// Fills t with the next token. value and big are reset for tokens read from the source, but bytes
// is cleared only by the string readers, so it has meaning only for a STRING token.
void lexer::next(token& t) {
  bool semi;
  skip_space_and_comments(t, semi);
  if (semi) {
    nlsemi_ = false;
    return;
  }
  size_t start = pos_;
  if (at_end(pos_)) {
    t.loc = {int32_t(start), int32_t(start)};
    // A last line without a line end still gets its semicolon. Clearing the flag makes the
    // following call, and those after it, return EOF_.
    if (nlsemi_) {
      nlsemi_ = false;
      t.kind = tok::SEMICOLON;
      t.text = "EOF";
      return;
    }
    t.kind = tok::EOF_;
    t.text = "EOF";
    return;
  }
  int c = peek(pos_);
  t.big = false;
  t.value = 0;
  if (is_letter(c)) {
    // word() and op() set nlsemi_ themselves because it depends on which token they find; after a
    // literal it is always true.
    word(t);
  } else if (is_decimal(c) || (c == '.' && is_decimal(peek(pos_ + 1)))) {
    number(t);
    nlsemi_ = true;
  } else if (c == '\'') {
    rune_lit(t);
    nlsemi_ = true;
  } else if (c == '"') {
    string_lit(t);
    nlsemi_ = true;
  } else if (c == '`') {
    raw_string(t);
    nlsemi_ = true;
  } else if (c >= 0x80) {
    size_t len;
    uint32_t r = uint32_t(decode(pos_, len));
    if (is_foreign_letter(r))
      fail(pos_, "identifier with the non-ASCII letter " + unicode_name(r) + ": only ASCII letters are supported",
           len);
    fail(pos_, "invalid character " + unicode_name(r) + " in identifier", len);
  } else {
    op(t);
  }
  t.loc = {int32_t(start), int32_t(pos_)};
  t.text = src_.substr(start, pos_ - start);
}

void lexer::word(token& t) {
  size_t start = pos_;
  while (is_letter(peek(pos_)) || is_decimal(peek(pos_))) pos_++;
  // A non-ASCII character right after a word is refused here, so the error falls on that character
  // and no shortened identifier is returned.
  if (peek(pos_) >= 0x80) {
    size_t len;
    uint32_t r = uint32_t(decode(pos_, len));
    if (is_foreign_letter(r))
      fail(pos_, "identifier with the non-ASCII letter " + unicode_name(r) + ": only ASCII letters are supported",
           len);
    fail(pos_, "invalid character " + unicode_name(r) + " in identifier", len);
  }
  std::string_view w = src_.substr(start, pos_ - start);
  t.kind = tok::IDENT;
  if (w.size() >= 2 && w[0] >= 'b' && w[0] <= 'v')
    for (const auto& k : keywords)
      if (k.text[0] == w[0] && k.text.size() == w.size() && w == k.text) {
        t.kind = k.kind;
        break;
      }
  // Of the words, identifiers and these four keywords can end a statement; after the others a line
  // end is plain space.
  switch (t.kind) {
    case tok::IDENT: case tok::BREAK: case tok::CONTINUE: case tok::FALLTHROUGH: case tok::RETURN:
      nlsemi_ = true;
      break;
    default:
      nlsemi_ = false;
  }
}

// Go's number syntax: the kind, the value of an integer, and the first error.
void lexer::number(token& t) {
  size_t start = pos_;
  int base = 10;
  int prefix = 0;
  int digsep = 0;  // bit 0: a digit seen, bit 1: a '_' seen
  long invalid = -1;
  t.kind = tok::INT;
  // Takes digits and '_' from pos_ on. For bases up to 10 it accepts all decimal digits and notes
  // the offset of the first one too large in invalid, rather than failing, because the number may
  // yet prove to be a float.
  auto digits = [&](int b) {
    for (;;) {
      int c = peek(pos_);
      if (b <= 10 ? !(is_decimal(c) || c == '_') : !(is_hex(c) || c == '_')) break;
      int ds = 1;
      if (c == '_') ds = 2;
      else if (b <= 10 && c >= '0' + b && invalid < 0) invalid = long(pos_ - start);
      digsep |= ds;
      pos_++;
    }
  };
  if (peek(pos_) != '.') {
    if (peek(pos_) == '0') {
      pos_++;
      switch (lower(peek(pos_))) {
        case 'x': pos_++; base = 16; prefix = 'x'; break;
        case 'o': pos_++; base = 8; prefix = 'o'; break;
        case 'b': pos_++; base = 2; prefix = 'b'; break;
        // The leading zero is itself a digit, hence digsep = 1, which lets a lone 0 pass the check
        // for missing digits. Base 8 is provisional: 089.5 is a valid float.
        default: base = 8; prefix = '0'; digsep = 1;
      }
    }
    digits(base);
  }
  if (peek(pos_) == '.') {
    t.kind = tok::FLOAT;
    if (prefix == 'o' || prefix == 'b') fail(pos_, std::string("invalid radix point in ") + lit_name(prefix));
    pos_++;
    digits(base);
  }
  if ((digsep & 1) == 0) fail(pos_, std::string(lit_name(prefix)) + " has no digits");
  int e = lower(peek(pos_));
  // In a hexadecimal number an 'e' has already been taken as a digit, so an 'e' seen here follows
  // another kind of mantissa.
  if (e == 'e' || e == 'p') {
    if (e == 'e' && prefix != 0 && prefix != '0')
      fail(pos_, quote_rune(peek(pos_)) + " exponent requires decimal mantissa");
    if (e == 'p' && prefix != 'x') fail(pos_, quote_rune(peek(pos_)) + " exponent requires hexadecimal mantissa");
    pos_++;
    t.kind = tok::FLOAT;
    if (peek(pos_) == '+' || peek(pos_) == '-') pos_++;
    // digsep restarts so that the exponent must have a digit of its own. The mantissa's '_' bit is
    // kept and merged back, otherwise a misplaced '_' in the mantissa would go unchecked.
    int keep = digsep & 2;
    digsep = 0;
    digits(10);
    if ((digsep & 1) == 0) fail(pos_, "exponent has no digits");
    digsep |= keep;
  } else if (prefix == 'x' && t.kind == tok::FLOAT) {
    fail(pos_, "hexadecimal mantissa requires a 'p' exponent");
  }
  if (peek(pos_) == 'i') {
    t.kind = tok::IMAG;
    pos_++;
  }
  std::string_view text = src_.substr(start, pos_ - start);
  // Judged only now that the kind is final: 089 fails at its '8', offset 1, while 089.5 and 089i
  // pass.
  if (t.kind == tok::INT && invalid >= 0)
    fail(start + size_t(invalid), "invalid digit " + quote_rune(text[size_t(invalid)]) + " in " + lit_name(prefix));
  if (digsep & 2) {
    long i = invalid_separator(text);
    if (i >= 0) fail(start + size_t(i), "'_' must separate successive digits");
  }
  if (t.kind != tok::INT) return;
  uint64_t v = 0;
  bool big = false;
  // A letter prefix is skipped. The bare zero of an old-style octal can stay, since it adds
  // nothing: 017 gives 0, 1, then 1 * 8 + 7 = 15.
  size_t i = prefix == 'x' || prefix == 'o' || prefix == 'b' ? 2 : 0;
  for (; i < text.size(); i++) {
    int c = text[i];
    if (c == '_') continue;
    uint64_t d = is_decimal(c) ? uint64_t(c - '0') : uint64_t(lower(c) - 'a' + 10);
    // Tests before multiplying whether v * base + d would pass UINT64_MAX. In decimal,
    // 18446744073709551615 just fits; with a last digit of 6 the bound drops to
    // 1844674407370955160, one below v, and big is set. Once set it stays, and the wrapped v is
    // dropped.
    if (v > (UINT64_MAX - d) / uint64_t(base)) big = true;
    v = v * uint64_t(base) + d;
  }
  t.value = big ? 0 : v;
  t.big = big;
}

// An escape after the backslash at pos_ - 1: its bytes into out (when
// given) or its code point into value. False after an error... never: an
// error is raised at once; returns false only at the end of the input.
bool lexer::escape(char quote, std::string* out, uint32_t* value) {
  int c = peek(pos_);
  int n;
  uint32_t base, max;
  auto simple = [&](char v) {
    pos_++;
    if (out) *out += v;
    if (value) *value = uint8_t(v);
    return true;
  };
  switch (c) {
    case 'a': return simple('\a');
    case 'b': return simple('\b');
    case 'f': return simple('\f');
    case 'n': return simple('\n');
    case 'r': return simple('\r');
    case 't': return simple('\t');
    case 'v': return simple('\v');
    case '\\': return simple('\\');
    case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7':
      // pos_ stays put because this first digit is part of the value; the x, u and U cases step
      // over their letter.
      n = 3; base = 8; max = 255;
      break;
    case 'x': pos_++; n = 2; base = 16; max = 255; break;
    case 'u': pos_++; n = 4; base = 16; max = 0x10FFFF; break;
    case 'U': pos_++; n = 8; base = 16; max = 0x10FFFF; break;
    default:
      // Only the quote of the enclosing literal may be escaped: \" is refused in a rune and \' in
      // a string.
      if (c == quote) return simple(quote);
      if (c < 0) return false;
      fail(pos_, "unknown escape");
  }
  uint32_t x = 0;
  for (int i = n; i > 0; i--) {
    int d = peek(pos_);
    if (d < 0) return false;
    // base serves as the mark for "not a digit". A character that is no hexadecimal digit keeps
    // it, and an 8 in an octal escape reaches it by value, so one test below catches both.
    uint32_t v = base;
    if (is_decimal(d)) v = uint32_t(d - '0');
    else if (lower(d) >= 'a' && lower(d) <= 'f') v = uint32_t(lower(d) - 'a' + 10);
    if (v >= base) {
      size_t len;
      int32_t r = decode(pos_, len);
      fail(pos_, "invalid character " + quote_rune(r) + " in " + base_name(int(base)) + " escape", len);
    }
    x = x * base + v;
    pos_++;
  }
  // Three octal digits can reach 511: \377 is 255 and passes, \400 is 256 and fails. Two
  // hexadecimal digits cannot pass 255.
  if (x > max && base == 8) fail(pos_, "octal escape value " + std::to_string(x) + " > 255");
  if (x > max || (x >= 0xD800 && x < 0xE000)) fail(pos_, "escape is invalid Unicode code point " + unicode_name(x));
  if (value) *value = x;
  if (out) {
    if (max == 255) *out += char(x);
    else append_utf8(*out, x);
  }
  return true;
}

void lexer::rune_lit(token& t) {
  size_t start = pos_;
  pos_++;
  int n = 0;
  uint32_t value = 0;
  // n counts the characters read, an escape being one, and goes up on continue too. The count is
  // judged at the closing quote, so 'ab' is reported at its start with n = 2.
  for (;; n++) {
    int c = peek(pos_);
    if (c == '\'') {
      if (n == 0) fail(pos_, "empty rune literal or unescaped '");
      if (n != 1) fail(start, "more than one character in rune literal");
      pos_++;
      break;
    }
    if (c == '\\') {
      pos_++;
      if (!escape('\'', nullptr, &value)) fail(start, "rune literal not terminated");
      continue;
    }
    if (c == '\n') fail(pos_, "newline in rune literal");
    if (c < 0) fail(start, "rune literal not terminated");
    size_t len;
    value = uint32_t(decode(pos_, len));
    pos_ += len;
  }
  t.kind = tok::RUNE;
  t.value = value;
}

void lexer::string_lit(token& t) {
  size_t start = pos_;
  pos_++;
  t.bytes.clear();
  for (;;) {
    int c = peek(pos_);
    if (c == '"') {
      pos_++;
      break;
    }
    if (c == '\\') {
      pos_++;
      if (!escape('"', &t.bytes, nullptr)) fail(start, "string not terminated");
      continue;
    }
    if (c == '\n') fail(pos_, "newline in string");
    if (c < 0) fail(start, "string not terminated");
    size_t len;
    decode(pos_, len);
    // Appends the source bytes unchanged; decode() is called for its checks and for the length of
    // the character.
    t.bytes.append(src_.substr(pos_, len));
    pos_ += len;
  }
  t.kind = tok::STRING;
}

void lexer::raw_string(token& t) {
  size_t start = pos_;
  pos_++;
  t.bytes.clear();
  for (;;) {
    int c = peek(pos_);
    if (c == '`') {
      pos_++;
      break;
    }
    if (c < 0) fail(start, "string not terminated");
    size_t len;
    decode(pos_, len);
    // Carriage returns are left out of the value, so a raw string has the same bytes whether its
    // lines end in CR LF or LF. Backslashes and line ends are kept as they are.
    if (c != '\r') t.bytes.append(src_.substr(pos_, len));
    pos_ += len;
  }
  t.kind = tok::STRING;
}

// Operators and delimiters, the longest match.
void lexer::op(token& t) {
  int c = peek(pos_);
  // Looking ahead past the end gives a negative value, which matches none of the characters tested
  // below.
  int c1 = peek(pos_ + 1);
  int c2 = peek(pos_ + 2);
  auto set = [&](tok k, size_t len) {
    t.kind = k;
    pos_ += len;
  };
  // op, op= forms
  auto with_assign = [&](tok plain, tok assign) {
    if (c1 == '=') set(assign, 2);
    else set(plain, 1);
  };
  // Cleared first, then set again by the tokens that can end a statement: the three closing
  // brackets, ++ and --.
  nlsemi_ = false;
  switch (c) {
    case '(': set(tok::LPAREN, 1); break;
    case ')': set(tok::RPAREN, 1); nlsemi_ = true; break;
    case '[': set(tok::LBRACK, 1); break;
    case ']': set(tok::RBRACK, 1); nlsemi_ = true; break;
    case '{': set(tok::LBRACE, 1); break;
    case '}': set(tok::RBRACE, 1); nlsemi_ = true; break;
    case ',': set(tok::COMMA, 1); break;
    case ';': set(tok::SEMICOLON, 1); break;
    case '.':
      // Two dots alone become two PERIOD tokens. A dot followed by a digit does not get here, as
      // next() sends it to number().
      if (c1 == '.' && c2 == '.') set(tok::ELLIPSIS, 3);
      else set(tok::PERIOD, 1);
      break;
    case ':': with_assign(tok::COLON, tok::DEFINE); break;
    case '+':
      if (c1 == '+') {
        set(tok::INC, 2);
        nlsemi_ = true;
      } else {
        with_assign(tok::ADD, tok::ADD_ASSIGN);
      }
      break;
    case '-':
      if (c1 == '-') {
        set(tok::DEC, 2);
        nlsemi_ = true;
      } else {
        with_assign(tok::SUB, tok::SUB_ASSIGN);
      }
      break;
    case '*': with_assign(tok::MUL, tok::MUL_ASSIGN); break;
    case '/': with_assign(tok::QUO, tok::QUO_ASSIGN); break;
    case '%': with_assign(tok::REM, tok::REM_ASSIGN); break;
    case '^': with_assign(tok::XOR, tok::XOR_ASSIGN); break;
    case '~': set(tok::TILDE, 1); break;
    // The second argument is the token for the form with '=' added, so for '=' itself it is the
    // comparison ==.
    case '=': with_assign(tok::ASSIGN, tok::EQL); break;
    case '!': with_assign(tok::NOT, tok::NEQ); break;
    case '&':
      if (c1 == '&') set(tok::LAND, 2);
      else if (c1 == '^') {
        if (c2 == '=') set(tok::AND_NOT_ASSIGN, 3);
        else set(tok::AND_NOT, 2);
      } else {
        with_assign(tok::AND, tok::AND_ASSIGN);
      }
      break;
    case '|':
      if (c1 == '|') set(tok::LOR, 2);
      else with_assign(tok::OR, tok::OR_ASSIGN);
      break;
    case '<':
      // The arrow wins over a comparison with a negative operand: a<-b gives a, <- and b.
      if (c1 == '-') set(tok::ARROW, 2);
      else if (c1 == '<') {
        if (c2 == '=') set(tok::SHL_ASSIGN, 3);
        else set(tok::SHL, 2);
      } else {
        with_assign(tok::LSS, tok::LEQ);
      }
      break;
    case '>':
      if (c1 == '>') {
        if (c2 == '=') set(tok::SHR_ASSIGN, 3);
        else set(tok::SHR, 2);
      } else {
        with_assign(tok::GTR, tok::GEQ);
      }
      break;
    default: {
      size_t len;
      uint32_t r = uint32_t(decode(pos_, len));
      fail(pos_, "invalid character " + unicode_name(r), len);
    }
  }
}

}  // namespace Golexer
