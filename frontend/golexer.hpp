// The lexer of Go mode (kivc --go): Go's lexical rules, bytes of the source
// to tokens, with the semicolons Go inserts at line ends and at the end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kivast.hpp"

namespace Golexer {

enum class tok : uint8_t {
  EOF_,
  // tokens with a value
  IDENT, INT, FLOAT, IMAG, RUNE, STRING,
  // keywords
  BREAK, CASE, CHAN, CONST, CONTINUE, DEFAULT, DEFER, ELSE, FALLTHROUGH, FOR, FUNC, GO, GOTO, IF, IMPORT,
  INTERFACE, MAP, PACKAGE, RANGE, RETURN, SELECT, STRUCT, SWITCH, TYPE, VAR,
  // operators
  ADD, SUB, MUL, QUO, REM, AND, OR, XOR, SHL, SHR, AND_NOT,
  ADD_ASSIGN, SUB_ASSIGN, MUL_ASSIGN, QUO_ASSIGN, REM_ASSIGN, AND_ASSIGN, OR_ASSIGN, XOR_ASSIGN, SHL_ASSIGN,
  SHR_ASSIGN, AND_NOT_ASSIGN,
  LAND, LOR, ARROW, INC, DEC, EQL, LSS, GTR, ASSIGN, NOT, TILDE, NEQ, LEQ, GEQ, DEFINE, ELLIPSIS,
  // delimiters
  LPAREN, RPAREN, LBRACK, RBRACK, LBRACE, RBRACE, COMMA, SEMICOLON, PERIOD, COLON,
};

// The token as written ("break", "+=", "(", ...); the kind's name for the
// tokens with a value ("IDENT", "INT", ...).
const char* tok_text(tok t);

// One token. `text` is the lexeme (a view of the source); for SEMICOLON it
// is ";" when written, "newline" or "EOF" when inserted.
struct token {
  tok kind = tok::EOF_;
  Kivast::location loc;
  std::string_view text;
  uint64_t value = 0;  // INT: the value; RUNE: the code point
  bool big = false;    // INT: the value does not fit in 64 bits
  std::string bytes;   // STRING: the decoded bytes
};

// A lexical error, at the point Go reports it.
struct Error {
  std::string msg;
  Kivast::location loc;
};

// One lexer scans one file.
class lexer {
 public:
  explicit lexer(std::string_view src);
  // The next token; after EOF, EOF again. Raises Error on invalid input.
  void next(token& t);
  token next() {
    token t;
    next(t);
    return t;
  }
  std::string_view source() const { return src_; }

 private:
  bool at_end(size_t i) const { return i >= src_.size(); }
  int peek(size_t i) const { return i < src_.size() ? static_cast<unsigned char>(src_[i]) : -1; }
  [[noreturn]] void fail(size_t at, std::string msg, size_t len = 1) const;
  int32_t decode(size_t i, size_t& len) const;  // one UTF-8 character, checked
  void skip_space_and_comments(token& t, bool& semi);
  void number(token& t);
  void rune_lit(token& t);
  void string_lit(token& t);
  void raw_string(token& t);
  bool escape(char quote, std::string* out, uint32_t* value);
  void word(token& t);
  void op(token& t);

  std::string_view src_;
  size_t pos_ = 0;
  bool nlsemi_ = false;  // a line end here is a semicolon
};

}  // namespace Golexer
