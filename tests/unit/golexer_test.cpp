// The Go-mode lexer: literal values, the semicolons Go inserts, errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/golexer.hpp"

using Golexer::tok;

namespace {

// Lexes until the end-of-file token and keeps that token, so the result has at least one element
// and `t[0]` in the tests is valid even for empty source. A lexing error leaves by exception and
// the tokens gathered so far are lost.
std::vector<Golexer::token> lex_all(std::string_view src) {
  Golexer::lexer lex(src);
  std::vector<Golexer::token> out;
  for (;;) {
    out.push_back(lex.next());
    if (out.back().kind == tok::EOF_) return out;
  }
}

// The kinds of the tokens, as text ("IDENT ( ) ; EOF").
std::string kinds(std::string_view src) {
  std::string out;
  for (const auto& t : lex_all(src)) {
    if (!out.empty()) out += ' ';
    // A semicolon written in the source has the text ";" and prints as itself. An inserted one
    // carries the reason for it, shown in angle brackets: "x\ny" gives `IDENT <newline> IDENT
    // <EOF> EOF`.
    out += t.kind == tok::SEMICOLON && t.text != ";" ? std::string("<") + std::string(t.text) + ">" : Golexer::tok_text(t.kind);
  }
  return out;
}

TEST(GoLexer, IntegerValues) {
  struct row {
    const char* src;
    uint64_t value;
  };
  // A leading 0 alone means octal, so 017 is 1*8 + 7 = 15, as is 0o17; an underscore may directly
  // follow the base prefix. The last row is the largest value 64 bits hold.
  const row rows[] = {
      {"0", 0}, {"42", 42}, {"1_000_000", 1000000}, {"0x_FF", 255}, {"0XaBc", 0xabc}, {"017", 15},
      {"0o17", 15}, {"0O7_7", 63}, {"0b1010", 10}, {"0B_1", 1}, {"18446744073709551615", UINT64_MAX},
  };
  for (const auto& r : rows) {
    auto t = lex_all(r.src);
    EXPECT_EQ(t[0].kind, tok::INT) << r.src;
    EXPECT_EQ(t[0].value, r.value) << r.src;
    EXPECT_FALSE(t[0].big) << r.src;
  }
  // One past the largest 64-bit value is still lexed without an error: `big` marks that `value`
  // cannot represent it.
  EXPECT_TRUE(lex_all("18446744073709551616")[0].big);
}

TEST(GoLexer, OtherLiteralKinds) {
  struct row {
    const char* src;
    tok kind;
  };
  // 08.5 and 09i start like octal literals with a bad digit, but the fraction or the suffix makes
  // them decimal. The lexer can therefore reject the digit only after seeing the whole literal; a
  // bare 08 is an error.
  const row rows[] = {{"1.5", tok::FLOAT}, {".5", tok::FLOAT}, {"1e9", tok::FLOAT}, {"1E-2", tok::FLOAT},
                      {"0x1p-2", tok::FLOAT}, {"08.5", tok::FLOAT}, {"1.", tok::FLOAT}, {"2i", tok::IMAG},
                      {"1.5i", tok::IMAG}, {"09i", tok::IMAG}, {"0x1_0i", tok::IMAG}};
  for (const auto& r : rows) EXPECT_EQ(lex_all(r.src)[0].kind, r.kind) << r.src;
}

TEST(GoLexer, RuneAndStringValues) {
  struct row {
    const char* src;
    uint64_t value;
  };
  const row runes[] = {{"'a'", 'a'},      {"'\\a'", 7},       {"'\\b'", 8},          {"'\\f'", 12},
                       {"'\\n'", 10},     {"'\\r'", 13},      {"'\\t'", 9},          {"'\\v'", 11},
                       {"'\\\\'", '\\'},  {"'\\''", '\''},    {"'\\101'", 65},       {"'\\x7f'", 127},
                       {"'\\u00e9'", 0xE9}, {"'\\U0001F600'", 0x1F600}, {"'\xc3\xa9'", 0xE9}, {"'\\000'", 0}};
  for (const auto& r : runes) {
    auto t = lex_all(r.src);
    EXPECT_EQ(t[0].kind, tok::RUNE) << r.src;
    EXPECT_EQ(t[0].value, r.value) << r.src;
  }
  struct srow {
    const char* src;
    std::string bytes;
  };
  const srow strings[] = {
      {R"("a\tb\"c\\")", "a\tb\"c\\"},
      {R"("\xff\377\u00e9\U0001F600")", std::string("\xff\xff\xc3\xa9\xf0\x9f\x98\x80")},
      {"`raw\\n\r\nline`", "raw\\n\nline"},
      {"\"h\xc3\xa9\"", "h\xc3\xa9"},
      {"\"\"", ""},
  };
  for (const auto& s : strings) {
    auto t = lex_all(s.src);
    EXPECT_EQ(t[0].kind, tok::STRING) << s.src;
    EXPECT_EQ(t[0].bytes, s.bytes) << s.src;
  }
}

TEST(GoLexer, Semicolons) {
  struct row {
    const char* src;
    const char* kinds;
  };
  // A block comment that spans lines counts as a newline, so one is inserted after 'a' but not
  // after `func`, which cannot end a statement. For the same reason `if for` gets none, even at
  // the end of the file.
  const row rows[] = {
      {"x\ny", "IDENT <newline> IDENT <EOF> EOF"},
      {"x", "IDENT <EOF> EOF"},
      {"x +\ny", "IDENT + IDENT <EOF> EOF"},
      {"return\nbreak\ncontinue\nfallthrough\n", "return <newline> break <newline> continue <newline> fallthrough <newline> EOF"},
      {"f()\na[1]\n{}\nx++\ny--\n", "IDENT ( ) <newline> IDENT [ INT ] <newline> { } <newline> IDENT ++ <newline> IDENT -- <newline> EOF"},
      {"1 // c\n'a' /* one\nline */ \"s\" /* no */\n", "INT <newline> RUNE <newline> STRING <newline> EOF"},
      {"func /* x\n */ f", "func IDENT <EOF> EOF"},
      {"x;y", "IDENT ; IDENT <EOF> EOF"},
      {"x // end", "IDENT <EOF> EOF"},
      {"if for\n", "if for EOF"},
  };
  for (const auto& r : rows) EXPECT_EQ(kinds(r.src), r.kinds) << r.src;
}

TEST(GoLexer, Operators) {
  // The expected text is the input plus EOF. No semicolon is inserted after tokens such as `)` or
  // `++` because no newline follows them, nor at the end because `:` comes last.
  EXPECT_EQ(kinds("+ - * / % & | ^ << >> &^ += -= *= /= %= &= |= ^= <<= >>= &^= && || <- ++ -- == < > = ! ~ "
                  "!= <= >= := ... ( ) [ ] { } , ; . :"),
            "+ - * / % & | ^ << >> &^ += -= *= /= %= &= |= ^= <<= >>= &^= && || <- ++ -- == < > = ! ~ "
            "!= <= >= := ... ( ) [ ] { } , ; . : EOF");
}

TEST(GoLexer, Errors) {
  struct row {
    // A view with its own length, since the NUL row's source goes on to the zero byte that would
    // end a C string.
    std::string_view src;
    const char* msg;
    int at;
  };
  // `at` is a byte offset from 0. Unterminated literals and comments are reported at their
  // opening, a bad digit at the digit itself (3 in 0b12), and the surrogate escape just past its
  // last digit, at 7.
  const row rows[] = {
      {"08", "invalid digit '8' in octal literal", 1},
      {"0b12", "invalid digit '2' in binary literal", 3},
      {"1__0", "'_' must separate successive digits", 2},
      {"0x", "hexadecimal literal has no digits", 2},
      {"'ab'", "more than one character in rune literal", 0},
      {"'", "rune literal not terminated", 0},
      {"\"ab", "string not terminated", 0},
      {"`ab", "string not terminated", 0},
      {"/* x", "comment not terminated", 0},
      {"\"\\q\"", "unknown escape", 2},
      {"\"\\xZZ\"", "invalid character 'Z' in hexadecimal escape", 3},
      {"'\\uD800'", "escape is invalid Unicode code point U+D800", 7},
      {"a # b", "invalid character U+0023 '#'", 2},
      {"x\xe9", "invalid UTF-8 encoding", 1},
      {"caf\xc3\xa9", "identifier with the non-ASCII letter U+00E9 '\xc3\xa9': only ASCII letters are supported", 3},
      {std::string_view("a\0", 2), "invalid NUL character", 1},
  };
  for (const auto& r : rows) {
    try {
      lex_all(r.src);
      // Reached only when nothing was thrown; the failure is not fatal, so the remaining rows
      // still run.
      ADD_FAILURE() << "accepted " << r.src;
    } catch (const Golexer::Error& e) {
      EXPECT_EQ(e.msg, r.msg) << r.src;
      EXPECT_EQ(e.loc.loc_start, r.at) << r.src;
    }
  }
}

}  // namespace
