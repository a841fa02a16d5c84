// The program's declarations as the optimiser looks them up: the program's
// tables (Resolve::program_info: result types, structures, the last
// declaration of each name counting), the function a name denotes, and the
// small functions inlined at their calls with their names and types.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "../../frontend/kivast.hpp"
#include "../resolve.hpp"
#include "ir.hpp"

namespace Optimizer {

// What inlining a function needs to know of its body: the names it
// assigns (targets of =, ++, --, and the names it declares), so that a
// parameter it never assigns can be the argument's register itself; and
// its names and types.
struct InlineInfo {
  std::vector<std::string_view> assigned;
  std::unique_ptr<Resolve::function_info> names;
};

struct Declarations {
  Declarations(const std::vector<Kivast::decl>& decls, const Resolve::program_info& program)
      : decls(decls), program(program) {}
  const std::vector<Kivast::decl>& decls;
  const Resolve::program_info& program;
  // the small functions that make no call, inlined at their calls
  std::unordered_map<const Kivast::func_decl*, InlineInfo> inlined;

  const Layout::struct_layout& struct_of(std::string_view s) const {
    const Layout::struct_layout* l = program.structs().find(s);
    if (!l) unsupported("an undeclared structure");
    return *l;
  }
  // The field f of the structure t points to.
  const Layout::field_info& field(const Type& t, std::string_view f) const {
    if (t.k != Kind::ptr) unsupported("a field of a value that is not a pointer");
    struct_of(t.sname);
    const Layout::field_info* i = program.structs().declared_field(t, f);
    if (!i) unsupported("an undeclared field");
    return *i;
  }
  const Kivast::func_decl& function(std::string_view f) const {
    const size_t* k = program.function_decl(f);
    if (!k) unsupported("a call of an undeclared function");
    return std::get<Kivast::Dfunc>(decls[*k]).f;
  }
};

}  // namespace Optimizer
