// Declarations by name where the last declaration of a name counts: the
// one rule for a program's functions, its structures and a structure's
// fields. (name, value) pairs are added in program order; `seal` puts them
// in increasing byte order of the names, keeps only the last one added of
// each name, and indexes them for lookups.
#pragma once

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Support {

template <class V>
class last_by_name {
 public:
  using item = std::pair<std::string_view, V>;

  void reserve(size_t n) { items_.reserve(n); }
  void add(std::string_view name, V v) { items_.emplace_back(name, std::move(v)); }

  // Sorts, keeps the last of each name and, with `index`, builds the hash
  // index of `find` (without it, `find` searches the sorted names).
  void seal(bool index = true) {
    std::stable_sort(items_.begin(), items_.end(), [](const item& a, const item& b) { return a.first < b.first; });
    size_t kept = 0;
    for (size_t k = 0; k < items_.size(); k++)
      if (k + 1 == items_.size() || items_[k + 1].first != items_[k].first) {
        if (kept != k) items_[kept] = std::move(items_[k]);
        kept++;
      }
    items_.resize(kept);
    index_.clear();
    if (!index) return;
    index_.reserve(items_.size());
    for (size_t k = 0; k < items_.size(); k++) index_.emplace(items_[k].first, k);
  }

  // The sealed pairs, in name order.
  const std::vector<item>& items() const { return items_; }

  // The value of name once sealed, or null.
  const V* find(std::string_view name) const {
    if (!index_.empty()) {
      auto it = index_.find(name);
      return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    auto it = std::lower_bound(items_.begin(), items_.end(), name,
                               [](const item& a, std::string_view n) { return a.first < n; });
    return it == items_.end() || it->first != name ? nullptr : &it->second;
  }
  // The value of name, or `none`.
  V value_or(std::string_view name, V none) const {
    const V* v = find(name);
    return v ? *v : none;
  }

 private:
  std::vector<item> items_;
  std::unordered_map<std::string_view, size_t> index_;
};

}  // namespace Support
