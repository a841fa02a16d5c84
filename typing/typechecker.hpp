// The type checker: accepts the program tree or stops at the first error.
#pragma once

#include <string>
#include <vector>

#include "../frontend/kivast.hpp"

namespace Typechecker {

struct Error {
  Kivast::location loc;
  std::string msg;
};

// Checks the whole program; returns its declaration list unchanged. Writes the
// unused-variable warnings to stderr as each function is finished. Raises
// Error, or Kivast::Failure for the internal failures.
const std::vector<Kivast::decl>& prog(const Kivast::program& p);

}  // namespace Typechecker
