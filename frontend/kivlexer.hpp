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

struct token {
  tok kind = tok::EOF_;
  std::string text;   // IDENT: the identifier; STRING: the decoded bytes
  int64_t value = 0;  // INT: the literal's value
};

// A lexical error; the driver reports it at the current lexeme.
struct Error {
  std::string msg;
};

// The lexing buffer over the whole source, and the scanner state.
class lexer {
 public:
  explicit lexer(std::string_view src);

  // The next token. Afterwards start_p()/end_p() delimit the lexeme just
  // matched (also when an Error is thrown).
  token next();

  const Kivast::position& start_p() const { return start_; }
  const Kivast::position& end_p() const { return cur_; }

 private:
  // filled in by the lexer's implementation
  std::string_view src_;
  Kivast::position start_;
  Kivast::position cur_;
  bool insert_semi_ = false;
};

}  // namespace Kivlexer
