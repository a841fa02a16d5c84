// The grammar: tokens to the program tree.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "kivast.hpp"
#include "kivlexer.hpp"

namespace Kivparser {

// Every syntax error; the driver reports it at the lexer's current lexeme
// (the last token read).
struct Error {};

// Parses one whole input, reading tokens up to and including EOF. A large
// input (see Workers::threads_for) is cut into parts parsed on worker
// threads, with the same result: the same tree, positions included; on any
// failure it is parsed again as a whole, so that the error and the lexer's
// state are those of a sequential parse. The names in the tree are views of
// the lexer's source, which must outlive the program.
Kivast::program prog(Kivlexer::lexer& lex);

// The points where `src` may be cut into `parts` parts of about equal size:
// starts of lines that begin with "func " or "type ", outside every comment
// and string literal, in increasing order; at most parts-1 of them (fewer
// when there are not enough such lines).
std::vector<Kivast::position> cuts(std::string_view src, unsigned parts);

// A large input is cut into this many parts per thread, taken by the
// threads in turn.
inline constexpr unsigned parts_per_thread = 4;

// The source of `lex` parsed in the parts delimited by `at` (see cuts) on
// `threads` worker threads; nullopt when a part fails in any way or the
// header is wrong. On success `lex` is left as a sequential parse leaves it.
std::optional<Kivast::program> prog_in_parts(Kivlexer::lexer& lex, const std::vector<Kivast::position>& at,
                                             unsigned threads);

}  // namespace Kivparser
