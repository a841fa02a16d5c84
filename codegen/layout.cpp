#include "layout.hpp"

#include "../support/overloaded.hpp"

namespace Layout {

using namespace Kivast;

sty of_typ(const typ& t) {
  return std::visit(Support::overloaded{[](const Tint&) { return sty{kind::int_, {}}; },
                                        [](const Tbool&) { return sty{kind::bool_, {}}; },
                                        [](const Tstring&) { return sty{kind::string_, {}}; },
                                        [](const Tptr& p) { return sty{kind::ptr, p.name}; }},
                    t);
}

void struct_table::add(const struct_decl& s) {
  struct_layout& l = structs_[s.sname.name];
  int64_t off = 0;
  for (const auto& [id, t] : s.fields) {
    l.offsets.insert_or_assign(id.name, field_info{off, of_typ(t)});
    off += word;
  }
  l.size = off;
  l.fields = &s.fields;
}

const struct_layout* struct_table::find(std::string_view s) const {
  auto i = structs_.find(s);
  return i == structs_.end() ? nullptr : &i->second;
}

field_info struct_table::field_of(const sty& t, std::string_view f) const {
  const struct_layout* l = t.k == kind::ptr ? find(t.sname) : nullptr;
  if (!l) return {};
  auto i = l->offsets.find(f);
  return i == l->offsets.end() ? field_info{} : i->second;
}

}  // namespace Layout
