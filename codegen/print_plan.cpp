/*
 * Maps static types to the form each value prints in, for the operands of a print and for the
 * fields of a structure. Because a pointer field gets the address form, expansion stops after one
 * level, even for a structure that points to itself.
 */
#include "print_plan.hpp"

namespace Print {

using Layout::kind;

form operand_form(const Layout::sty& t) {
  switch (t.k) {
    case kind::int_: return form::int_;
    case kind::bool_: return form::bool_;
    case kind::string_: return form::string_;
    case kind::nil: return form::nil;
    case kind::ptr: return form::structure;
    case kind::none: break;
  }
  return form::unknown;
}

// A field prints as an operand would, but for a pointer, which prints as an
// address.
static form field_form(const Layout::sty& t) { return t.k == kind::ptr ? form::pointer : operand_form(t); }

std::vector<item> plan(std::span<const Layout::sty> types) {
  std::vector<item> out;
  out.reserve(2 * types.size());
  for (size_t k = 0; k < types.size(); k++) {
    // Types int, int, string, bool give int, blank, int, string, bool. No operand has more than
    // one blank before it, so the space reserved above is enough.
    if (k > 0 && types[k - 1].k != kind::string_ && types[k].k != kind::string_)
      out.push_back(item{true, blank, 0, form::int_});
    out.push_back(item{false, {}, k, operand_form(types[k])});
  }
  return out;
}

std::vector<field> fields(const Layout::struct_table& structs, std::string_view s, bool* known) {
  const Layout::struct_layout* l = structs.find(s);
  if (known) *known = l != nullptr;
  std::vector<field> out;
  if (!l) return out;
  out.reserve(l->fields.size());
  Layout::sty p{kind::ptr, s};
  for (const auto& [name, t] : l->fields) out.push_back(field{structs.field_of(p, name).offset, field_form(t)});
  return out;
}

}  // namespace Print
