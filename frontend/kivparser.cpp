#include "kivparser.hpp"

namespace Kivparser {

Kivast::program prog(Kivlexer::lexer& lex) {
  Kivast::program p;
  p.pool = std::make_shared<Kivast::node_pool>();
  while (lex.next().kind != Kivlexer::tok::EOF_) {
  }
  return p;
}

}  // namespace Kivparser
