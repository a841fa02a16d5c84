/*
 * Maps source types to value kinds and gathers each structure's fields into a table queried by
 * name. Every declaration goes through add, then seal sorts the offsets, and only then can
 * field_of be used, since it searches them by bisection. Unknown names give null or a default
 * value, not an error.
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
  l.offsets.reserve(l.offsets.size() + s.fields.size());
  // A redeclaration replaces fields and size but keeps the earlier offsets, so a field found only
  // in the first declaration still resolves.
  l.fields.clear();
  l.fields.reserve(s.fields.size());
  for (size_t k = 0; k < s.fields.size(); k++) {
    sty t = of_typ(s.fields[k].second);
    l.offsets.emplace_back(s.fields[k].first.name, field_info{field_offset(k), t});
    l.fields.emplace_back(s.fields[k].first.name, t);
  }
  l.size = struct_size(s.fields.size());
}

void struct_table::seal() {
  using entry = std::pair<std::string_view, field_info>;
  for (auto& [name, l] : structs_) {
    // by name, the last declared of a name last, then that one kept
    std::stable_sort(l.offsets.begin(), l.offsets.end(),
                     [](const entry& a, const entry& b) { return a.first < b.first; });
    size_t kept = 0;
    // Equal names are adjacent in declaration order: y at 4, then y at 0, leaves 0. kept never
    // passes k, so no unread entry is overwritten.
    for (size_t k = 0; k < l.offsets.size(); k++)
      if (k + 1 == l.offsets.size() || l.offsets[k + 1].first != l.offsets[k].first) l.offsets[kept++] = l.offsets[k];
    l.offsets.resize(kept);
  }
}

const struct_layout* struct_table::find(std::string_view s) const {
  auto i = structs_.find(s);
  return i == structs_.end() ? nullptr : &i->second;
}

field_info struct_table::field_of(const sty& t, std::string_view f) const {
  const struct_layout* l = t.k == kind::ptr ? find(t.sname) : nullptr;
  if (!l) return {};
  auto i = std::lower_bound(l->offsets.begin(), l->offsets.end(), f,
                            [](const auto& e, std::string_view n) { return e.first < n; });
  // The search may stop at a greater name, hence the comparison.
  return i == l->offsets.end() || i->first != f ? field_info{} : i->second;
}

}  // namespace Layout
