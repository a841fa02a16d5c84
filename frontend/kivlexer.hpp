// The lexer: bytes of the source to tokens, with Go-style automatic semicolons.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kivast.hpp"

namespace Kivlexer {

enum class tok {
  // tokens with a value
  IDENT, INT, STRING,
  // keywords
  PACKAGE, IMPORT, TYPE, STRUCT, FUNC, VAR, NEW, RETURN, FOR, IF, ELSE,
  INT1, BOOL, STRING1, TRUE, FALSE, NIL,
  // punctuation
  SEMI, LPAR, RPAR, BEGIN, END, STAR, COMMA, DOT, PLUS, MINUS, DIV, MOD,
  EQ, NEQ, LE, LT, GE, GT, AND, OR, NOT, DEFINE, ASSIGN, INCR, DECR,
  EOF_,
};

// The token's name as the grammar writes it ("IDENT", "SEMI", "EOF", ...).
const char* tok_name(tok t);

// IDENT: `text` is the identifier, a view of the source; STRING: the decoded
// bytes, a view of the lexer's buffer, valid until the next call of next().
struct token {
  tok kind = tok::EOF_;
  std::string_view text;
  int64_t value = 0;  // INT: the literal's value
};

// A lexical error; the driver reports it at the current lexeme.
struct Error {
  std::string msg;
};

// The lexing buffer over the whole source, and the scanner state. One lexer
// scans one file; `insert_semi_` lives as long as the scan.
class lexer {
 public:
  explicit lexer(std::string_view src);

  // The next token. Afterwards start_p()/end_p() delimit the lexeme just
  // matched (also when an Error is thrown). After EOF it returns EOF again.
  token next() {
    token t;
    next(t);
    return t;
  }
  // The same, stored in `t`: its kind always, its text for IDENT and STRING
  // and its value for INT (the other fields keep what they had), so that a
  // parser can keep its lookahead in place.
  void next(token& t);

  // The lexeme starts on the line where it ends, but for the SEMI of a line
  // end: that starts on the line before.
  Kivast::position start_p() const {
    if (start_offset_ < cur_.line_start) return {cur_.line - 1, prev_line_start_, start_offset_};
    return {cur_.line, cur_.line_start, start_offset_};
  }
  const Kivast::position& end_p() const { return cur_; }
  // The bytes this lexer scans.
  std::string_view source() const { return src_; }

 private:
  bool at_end(int64_t i) const { return i >= static_cast<int64_t>(size_); }
  char byte(int64_t i) const { return src_[static_cast<size_t>(i)]; }
  bool next_is(char c) const { return !at_end(cur_.offset + 1) && byte(cur_.offset + 1) == c; }
  void finish(token& t, tok kind, const char* after);
  [[noreturn]] void fail_at(int64_t end_offset, std::string msg);
  void end_of_input(token& t);
  bool comment();
  void skip_block_comment();
  [[noreturn]] void unterminated_comment();
  void skip_line_comment();
  void string_literal(token& t);
  int64_t escape(int64_t i, std::string& out);
  void number(token& t, const char* from);
  void word(token& t, const char* from);
  [[noreturn]] void unknown_character();

  std::string_view src_;
  // the bytes scanned: those of src_, or none when src_ is too large (the
  // end of input then raises the failure)
  size_t size_;
  int32_t start_offset_ = 0;     // of the lexeme's first byte
  int32_t prev_line_start_ = 0;  // the line start before cur_.line_start
  Kivast::position cur_;
  bool insert_semi_ = false;  // a line end here yields SEMI
  std::string string_value_;  // the bytes of the last string literal
};

}  // namespace Kivlexer
