// The optimising code generator (kivc -O): declaration list to assembly text.
//
// Each function is lowered to a small linear IR over virtual registers
// (labels, branches, calls, system calls), cleaned up (dead code after
// jumps, jumps to jumps), given registers by a linear scan over live
// ranges (callee-saved registers for values live across calls, spill slots
// when none is left) and printed as MIPS text. The output prints what the
// default generator's output prints. A program the optimiser cannot type or
// handle is given the default generator's text instead.
#pragma once

#include <string>
#include <vector>

#include "../frontend/kivast.hpp"

namespace Optimizer {

// The whole program as assembly text (".text" then ".data").
std::string tr_prog(const std::vector<Kivast::decl>& decls);

}  // namespace Optimizer
