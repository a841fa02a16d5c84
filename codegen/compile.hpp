// The code generator: declaration list to an assembly program.
//
// A stack machine: every expression leaves its value in $t0, intermediate
// values are pushed on the stack. Generated labels are "_label_N" from a
// process-wide counter, string constants "__str_N" from Mips's counter,
// numbered as they are made, in the order of a translation of the functions
// last to first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "../frontend/kivast.hpp"
#include "mips.hpp"

namespace Compile {

// The whole program: print routines, start-up code, every function. The
// lines of the previous program are released first (Mips::release_all).
Mips::asm_program tr_prog(const std::vector<Kivast::decl>& decls);

// The same, taking the tree: the memory of each function's part of the tree
// goes to the text once the function is translated, so that the tree and the
// text are not both whole in memory at once.
Mips::asm_program tr_prog(Kivast::program&& p);

// The label of a function: its own name, or, when the simulator cannot take
// that name as a label or it equals a runtime or generated label, the name
// followed by ".f" (no Go name and no generated label contains a dot).
std::string fun_label(std::string_view name);

}  // namespace Compile
