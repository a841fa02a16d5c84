// The grammar: tokens to the program tree.
#pragma once

#include <string_view>
#include <vector>

#include "kivast.hpp"
#include "kivlexer.hpp"

namespace Kivparser {

// Every syntax error; the driver reports it at the lexer's current lexeme
// (the last token read).
struct Error {};

// Parses one whole input, reading tokens up to and including EOF. The names
// in the tree are views of the lexer's source, which must outlive the
// program.
Kivast::program prog(Kivlexer::lexer& lex);

}  // namespace Kivparser
