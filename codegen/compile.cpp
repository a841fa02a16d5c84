#include "compile.hpp"

namespace Compile {

Mips::asm_program tr_prog(const std::vector<Kivast::decl>&) { return {}; }

}  // namespace Compile
