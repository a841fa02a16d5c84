/*
 * Translates declared types into the generator's own and builds the table of structure layouts.
 * Each declaration goes through add, then seal must run before fields are looked up, because it
 * sorts the names and sets the repeats_field flag that declared_field reads. field_of answers for
 * a field of any declaration of the structure, declared_field only for the last one's.
 */
#include "layout.hpp"

#include <algorithm>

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
  uint32_t d = l.declarations++;
  l.offsets.reserve(l.offsets.items().size() + s.fields.size());
  // A redeclaration replaces the ordered fields and the size, while offsets keeps the names of
  // earlier declarations, told apart by d.
  l.fields.clear();
  l.fields.reserve(s.fields.size());
  for (size_t k = 0; k < s.fields.size(); k++) {
    sty t = of_typ(s.fields[k].second);
    l.offsets.add(s.fields[k].first.name, field_info{field_offset(k), t, d});
    l.fields.emplace_back(s.fields[k].first.name, t);
  }
  l.size = struct_size(s.fields.size());
}

void struct_table::seal() {
  for (auto& [name, l] : structs_) {
    // found by binary search, a large structure's through a hash index
    l.offsets.seal(l.offsets.items().size() > 16);
    // Sealed offsets hold one entry per name, so a last declaration with fields a, b, a counts 2
    // here against 3 in fields, which sets the flag.
    size_t in_last = 0;
    for (const auto& [field, info] : l.offsets.items()) in_last += l.in_last(info);
    l.repeats_field = in_last != l.fields.size();
  }
}

const struct_layout* struct_table::find(std::string_view s) const {
  auto i = structs_.find(s);
  return i == structs_.end() ? nullptr : &i->second;
}

field_info struct_table::field_of(const sty& t, std::string_view f) const {
  const struct_layout* l = t.k == kind::ptr ? find(t.sname) : nullptr;
  const field_info* i = l ? l->offsets.find(f) : nullptr;
  return i ? *i : field_info{};
}

const field_info* struct_table::declared_field(const sty& t, std::string_view f) const {
  const struct_layout* l = t.k == kind::ptr ? find(t.sname) : nullptr;
  const field_info* i = l && !l->repeats_field ? l->offsets.find(f) : nullptr;
  return i && l->in_last(*i) ? i : nullptr;
}

}  // namespace Layout
