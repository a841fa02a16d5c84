// The grammar of Go mode (kivc --go): tokens of the Go lexer to the Go
// program tree (goast.hpp), by recursive descent over Go's grammar.
#pragma once

#include <string>
#include <string_view>

#include "goast.hpp"

namespace Goparser {

// A syntax error: the whole message as the Go compiler words it (most
// start with "syntax error: "), at the offending token.
struct Error {
  std::string msg;
  Kivast::location loc;
};

// Parses one whole file. Raises Golexer::Error, Error, or Kivast::Failure
// (nesting too deep). Names in the tree are views of `src`, which must
// outlive it.
Goast::file parse_file(std::string_view src);

}  // namespace Goparser
