// The lexer: token sequences, automatic semicolons, positions and errors.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <string>
#include <vector>

#include "frontend/kivlexer.hpp"

namespace {

using Kivlexer::tok;

// "line:column" of a position, the column counted from its own line start.
std::string at(const Kivast::position& p) {
  return std::to_string(p.line) + ":" + std::to_string(p.offset - p.line_start);
}

// The tokens of `src` up to EOF: names, with values for IDENT/INT/STRING,
// and with spans when `spans` is set. A lexical error ends the list with
// "!message@start-end".
std::string lex_all(std::string_view src, bool spans = false) {
  Kivlexer::lexer lex(src);
  std::string out;
  for (int n = 0; n < 1000; n++) {
    if (!out.empty()) out += ' ';
    try {
      Kivlexer::token t = lex.next();
      out += Kivlexer::tok_name(t.kind);
      if (t.kind == tok::IDENT || t.kind == tok::STRING) out.append("(").append(t.text).append(")");
      if (t.kind == tok::INT) out += "(" + std::to_string(t.value) + ")";
      if (spans) out += "@" + at(lex.start_p()) + "-" + at(lex.end_p());
      if (t.kind == tok::EOF_) return out;
    } catch (const Kivlexer::Error& e) {
      return out + "!" + e.msg + "@" + at(lex.start_p()) + "-" + at(lex.end_p());
    }
  }
  return out + "...";
}

struct lex_case {
  const char* src;
  const char* tokens;
};

TEST(KivlexerTest, TokenSequences) {
  const lex_case cases[] = {
      {"", "EOF"},
      {"package main import fmt", "PACKAGE IDENT(main) IMPORT IDENT(fmt) SEMI EOF"},
      {"type struct func var new return for if else", "TYPE STRUCT FUNC VAR NEW RETURN FOR IF ELSE EOF"},
      {"int bool string true false nil", "INT1 BOOL STRING1 TRUE FALSE NIL SEMI EOF"},
      {"iff if2 _x Print IF", "IDENT(iff) IDENT(if2) IDENT(_x) IDENT(Print) IDENT(IF) SEMI EOF"},
      {"; ( ) { } * , . + - / %", "SEMI LPAR RPAR BEGIN END STAR COMMA DOT PLUS MINUS DIV MOD EOF"},
      {"== != <= < >= > && || ! := = ++ --",
       "EQ NEQ LE LT GE GT AND OR NOT DEFINE ASSIGN INCR DECR SEMI EOF"},
      {"+= a+++b -5 123abc", "PLUS ASSIGN IDENT(a) INCR PLUS IDENT(b) MINUS INT(5) INT(123) IDENT(abc) SEMI EOF"},
      {"!== <== ---", "NEQ ASSIGN LE ASSIGN DECR MINUS EOF"},
      {"010 0 007", "INT(10) INT(0) INT(7) SEMI EOF"},
      {"9223372036854775807", "INT(9223372036854775807) SEMI EOF"},
      {"00000000000000000000000000009", "INT(9) SEMI EOF"},
      {"a/b/*c*/d//e", "IDENT(a) DIV IDENT(b) IDENT(d) SEMI EOF"},
      {"/* ** / **/x", "IDENT(x) SEMI EOF"},
      {"/* /* */ x", "IDENT(x) SEMI EOF"},
      {"\"a\\nb\" \"\"", "STRING(a\nb) STRING() SEMI EOF"},
      {"\"\\a\\b\\f\\r\\t\\v\\\\\\\"\"", "STRING(\a\b\f\r\t\v\\\") SEMI EOF"},
  };
  for (const auto& c : cases) EXPECT_EQ(lex_all(c.src), c.tokens) << "source: " << c.src;
}

TEST(KivlexerTest, StringValuesAreDecodedBytes) {
  Kivlexer::lexer lex("\"\\101\\x42\\u00e9\\U0001F600\\000\\377\\xfF\tq\"");
  Kivlexer::token t = lex.next();
  ASSERT_EQ(t.kind, tok::STRING);
  EXPECT_EQ(t.text, std::string("AB\xc3\xa9\xf0\x9f\x98\x80", 8) + std::string(1, '\0') + "\xff\xff\tq");
  Kivlexer::lexer raw("\"\xc3\xa9\x01\"");
  EXPECT_EQ(raw.next().text, "\xc3\xa9\x01");
}

TEST(KivlexerTest, AutomaticSemicolons) {
  const lex_case cases[] = {
      {"x++\n", "IDENT(x) INCR SEMI EOF"},
      {"x--\n", "IDENT(x) DECR SEMI EOF"},
      {"return\n", "RETURN SEMI EOF"},
      {"}\n", "END SEMI EOF"},
      {")\n", "RPAR SEMI EOF"},
      {"var x int\n", "VAR IDENT(x) INT1 SEMI EOF"},
      {"x bool\ny string\n", "IDENT(x) BOOL SEMI IDENT(y) STRING1 SEMI EOF"},
      {"true\nfalse\nnil\n1\n\"s\"\n", "TRUE SEMI FALSE SEMI NIL SEMI INT(1) SEMI STRING(s) SEMI EOF"},
      {"x\n\n\n", "IDENT(x) SEMI EOF"},
      {"x // comment\n", "IDENT(x) SEMI EOF"},
      {"x /* a\nb */ y", "IDENT(x) IDENT(y) SEMI EOF"},
      {"x /* a */\n", "IDENT(x) SEMI EOF"},
      {"x;\n", "IDENT(x) SEMI EOF"},
      {"{\n", "BEGIN EOF"},
      {"(\n", "LPAR EOF"},
      {"x +\ny", "IDENT(x) PLUS IDENT(y) SEMI EOF"},
      {"x,\n", "IDENT(x) COMMA EOF"},
      {"func if else for var new package import type struct\n",
       "FUNC IF ELSE FOR VAR NEW PACKAGE IMPORT TYPE STRUCT EOF"},
      {"x\r\n}\r\n", "IDENT(x) SEMI END SEMI EOF"},
  };
  for (const auto& c : cases) EXPECT_EQ(lex_all(c.src), c.tokens) << "source: " << c.src;
}

TEST(KivlexerTest, PositionsAndSpans) {
  const lex_case cases[] = {
      // an inserted SEMI spans its newline; at the end of input it is empty
      {"ab cd\n  x", "IDENT(ab)@1:0-1:2 IDENT(cd)@1:3-1:5 SEMI@1:5-2:0 IDENT(x)@2:2-2:3 SEMI@2:3-2:3 EOF@2:3-2:3"},
      {"{\n\n}", "BEGIN@1:0-1:1 END@3:0-3:1 SEMI@3:1-3:1 EOF@3:1-3:1"},
      {"x/* a\nbc */y", "IDENT(x)@1:0-1:1 IDENT(y)@2:5-2:6 SEMI@2:6-2:6 EOF@2:6-2:6"},
      {"x // c\ny", "IDENT(x)@1:0-1:1 SEMI@1:6-2:0 IDENT(y)@2:0-2:1 SEMI@2:1-2:1 EOF@2:1-2:1"},
      {"\t\"a\\n\"<=", "STRING(a\n)@1:1-1:6 LE@1:6-1:8 EOF@1:8-1:8"},
      {"x\r\ny", "IDENT(x)@1:0-1:1 SEMI@1:2-2:0 IDENT(y)@2:0-2:1 SEMI@2:1-2:1 EOF@2:1-2:1"},
      {"", "EOF@1:0-1:0"},
  };
  for (const auto& c : cases) EXPECT_EQ(lex_all(c.src, true), c.tokens) << "source: " << c.src;
}

// The lexer reads no byte past the end of its source, also when the bytes
// that follow in memory would continue the lexeme: each source is a view of
// the first `size` bytes of `text`.
TEST(KivlexerTest, ScanStopsAtTheEndOfTheView) {
  struct view_case {
    const char* text;
    size_t size;
    const char* tokens;
  };
  const view_case cases[] = {
      {"x++", 2, "IDENT(x) PLUS EOF"},
      {"x==", 2, "IDENT(x) ASSIGN EOF"},
      {"!=", 1, "NOT EOF"},
      {"<=", 1, "LT EOF"},
      {"--", 1, "MINUS EOF"},
      {"&&", 1, "!unknown character : &@1:0-1:1"},
      {":=", 1, "!unknown character : :@1:0-1:1"},
      {"abc", 2, "IDENT(ab) SEMI EOF"},
      {"ifx", 2, "IF EOF"},
      {"123", 2, "INT(12) SEMI EOF"},
      {"x  y", 2, "IDENT(x) SEMI EOF"},
      {"/=", 1, "DIV EOF"},
      {"//x\n", 3, "EOF"},
      {"/**/", 3, "!unterminated comment@1:3-1:3"},
      {"\"ab\"", 3, "!unterminated string literal@1:0-1:3"},
      {"\"\\x41\"", 4, "!unknown escape sequence@1:0-1:4"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(lex_all(std::string_view(c.text, c.size)), c.tokens) << "source: " << c.text << " cut at " << c.size;
}

TEST(KivlexerTest, EofRepeats) {
  Kivlexer::lexer lex("x");
  EXPECT_EQ(lex.next().kind, tok::IDENT);
  EXPECT_EQ(lex.next().kind, tok::SEMI);
  for (int i = 0; i < 3; i++) EXPECT_EQ(lex.next().kind, tok::EOF_);
  EXPECT_EQ(lex.start_p().offset, 1);
}

// Errors: the message and the span of the current lexeme. The end of a
// string literal cut at a newline stays on the literal's line.
TEST(KivlexerTest, Errors) {
  const lex_case cases[] = {
      {"x \"ab\ny", "IDENT(x) !unterminated string literal@1:2-1:6"},
      {"\"ab", "!unterminated string literal@1:0-1:3"},
      {"\"a\\\"b", "!unterminated string literal@1:0-1:5"},
      {" 9223372036854775808 ", "!literal constant too large@1:1-1:20"},
      {"99999999999999999999999", "!literal constant too large@1:0-1:23"},
      {"a & b", "IDENT(a) !unknown character : &@1:2-1:3"},
      {"a|", "IDENT(a) !unknown character : |@1:1-1:2"},
      {"x : y", "IDENT(x) !unknown character : :@1:2-1:3"},
      {"[", "!unknown character : [@1:0-1:1"},
      {"\n/* a\n b", "!unterminated comment@3:2-3:2"},
      {"/*", "!unterminated comment@1:2-1:2"},
      {"\"\\q\"", "!unknown escape sequence@1:0-1:3"},
      {"\"a\\\nb\"", "!unknown escape sequence@1:0-1:4"},
      {"\"\\", "!unknown escape sequence@1:0-1:2"},
      {"\"\\x4\"", "!unknown escape sequence@1:0-1:5"},
      {"\"\\x4", "!unknown escape sequence@1:0-1:4"},
      {"\"\\400\"", "!unknown escape sequence@1:0-1:5"},
      {"\"\\377\\1a\"", "!unknown escape sequence@1:0-1:8"},
      {"\"\\8\"", "!unknown escape sequence@1:0-1:3"},
      {"\"\\uD7FF\\uDFFF\"", "!unknown escape sequence@1:0-1:13"},
      {"\"\\U0010FFFF\\U00110000\"", "!unknown escape sequence@1:0-1:21"},
      {"\"\\u12g4\"", "!unknown escape sequence@1:0-1:6"},
      {"\"\\'\"", "!unknown escape sequence@1:0-1:3"},
  };
  for (const auto& c : cases) EXPECT_EQ(lex_all(c.src, false), c.tokens) << "source: " << c.src;
}

TEST(KivlexerTest, ErrorBytesAndLines) {
  std::string nul("x\0", 2);
  EXPECT_EQ(lex_all(nul), std::string("IDENT(x) !unknown character : ") + '\0' + "@1:1-1:2");
  EXPECT_EQ(lex_all("\xc3\xa9"), "!unknown character : \xc3@1:0-1:1");
  // the newline that ends an unterminated literal is not counted as a line
  Kivlexer::lexer lex("\n \"ab\nc");
  EXPECT_THROW(lex.next(), Kivlexer::Error);
  EXPECT_EQ(lex.start_p(), (Kivast::position{2, 1, 2}));
  EXPECT_EQ(lex.end_p(), (Kivast::position{2, 1, 6}));
}

// The tree keeps byte offsets and finds lines and columns in a line map:
// for every token the map gives the lexer's own positions, on sources with
// blank lines, comments over several lines, CRLF and no final newline; a
// negative offset is the dummy position.
TEST(KivlexerTest, LineMapGivesTheLexersPositions) {
  const char* sources[] = {
      "package main\nfunc f() {\n\tx := 1\n}\n",
      "\n\n/* a\n\n b */ x /* c */ y // d\n\"s\\n\"\n\n",
      "a\r\nb\r\n\r\n c",
      "x",
      "",
  };
  for (std::string_view src : sources) {
    Kivast::line_map lines(src);
    Kivlexer::lexer lex(src);
    for (;;) {
      Kivlexer::token t = lex.next();
      EXPECT_EQ(lines.at(lex.start_p().offset), lex.start_p()) << src;
      EXPECT_EQ(lines.at(lex.end_p().offset), lex.end_p()) << src;
      if (t.kind == tok::EOF_) break;
    }
  }
  EXPECT_EQ(Kivast::line_map("a\nb").at(-1), (Kivast::position{0, 0, -1}));
}

// Positions hold 32-bit offsets: a source of 2 GiB is refused as an internal
// failure before any byte is read (the bytes are reserved, never touched).
TEST(KivlexerTest, SourceOfTwoGiBIsAFailure) {
  const size_t size = size_t{1} << 31;
  void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(bytes, MAP_FAILED);
  Kivlexer::lexer lex(std::string_view(static_cast<const char*>(bytes), size));
  EXPECT_THROW(lex.next(), Kivast::Failure);
  munmap(bytes, size);
}

}  // namespace
