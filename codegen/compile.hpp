// The code generator: declaration list to an assembly program.
#pragma once

#include <vector>

#include "../frontend/kivast.hpp"
#include "mips.hpp"

namespace Compile {

Mips::asm_program tr_prog(const std::vector<Kivast::decl>& decls);

}  // namespace Compile
