// The code generator: declaration list to an assembly program.
//
// A stack machine: every expression leaves its value in $t0, intermediate
// values are pushed on the stack. Generated labels are "_label_N" from a
// process-wide counter; string constants come from the builder.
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

// The next generated label: "_label_0", "_label_1", ... (never reset).
std::string new_label();

// The label of a function: its own name, or, when the simulator cannot take
// that name as a label or it equals a runtime or generated label, the name
// followed by ".f" (no Go name and no generated label contains a dot).
std::string fun_label(std::string_view name);

}  // namespace Compile
