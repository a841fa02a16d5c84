#include "kivlexer.hpp"

namespace Kivlexer {

const char* tok_name(tok) { return "?"; }

lexer::lexer(std::string_view src) : src_(src) {}

token lexer::next() {
  start_ = cur_;
  return token{};
}

}  // namespace Kivlexer
