// The program's declarations as the optimiser looks them up: structures and
// functions by name (of several of one name, the last), and the functions
// that are inlined at their calls.
#pragma once

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "../../frontend/kivast.hpp"
#include "ir.hpp"

namespace Optimizer {

// What inlining a function needs to know of its body: the names it
// assigns (targets of =, ++, --, and the names it declares), so that a
// parameter it never assigns can be the argument's register itself.
struct InlineInfo {
  std::vector<std::string_view> assigned;
};

struct Declarations {
  std::unordered_map<std::string_view, const Kivast::struct_decl*> structs;
  std::unordered_map<std::string_view, const Kivast::func_decl*> functions;
  // the small functions that make no call, inlined at their calls
  std::unordered_map<const Kivast::func_decl*, InlineInfo> inlined;

  const Kivast::struct_decl& struct_of(std::string_view s) const {
    auto it = structs.find(s);
    if (it == structs.end()) unsupported("an undeclared structure");
    return *it->second;
  }
  // The index of field f of the structure t points to (the last field of
  // that name), and its type.
  std::pair<size_t, Type> field(const Type& t, std::string_view f) const {
    if (t.k != Kind::ptr) unsupported("a field of a value that is not a pointer");
    const auto& fs = struct_of(t.sname).fields;
    for (size_t k = fs.size(); k-- > 0;)
      if (fs[k].first.name == f) return {k, Layout::of_typ(fs[k].second)};
    unsupported("an undeclared field");
  }
  const Kivast::func_decl& function(std::string_view f) const {
    auto it = functions.find(f);
    if (it == functions.end()) unsupported("a call of an undeclared function");
    return *it->second;
  }
};

}  // namespace Optimizer
