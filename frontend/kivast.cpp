#include "kivast.hpp"

namespace Kivast {

std::string typ_to_string(const typ& t) {
  struct visitor {
    std::string operator()(const Tint&) const { return "int"; }
    std::string operator()(const Tbool&) const { return "bool"; }
    std::string operator()(const Tstring&) const { return "string"; }
    std::string operator()(const Tptr& p) const { return "*" + p.name; }
  };
  return std::visit(visitor{}, t);
}

}  // namespace Kivast
