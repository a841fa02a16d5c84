#include "typechecker.hpp"

namespace Typechecker {

const std::vector<Kivast::decl>& prog(const Kivast::program& p) { return p.decls; }

}  // namespace Typechecker
