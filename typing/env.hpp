// The checker's maps of names, both open addressing over power-of-two tables
// kept at most half full, names hashed and compared as in frontend/names.hpp.
// The keys are views: their bytes must outlive the map (they are the names of
// the tree).
//
// - name_map: a map filled once and then read (functions, structures): its
//   entries in one array, which can be put in name order, and a table of
//   8-byte slots pointing at them.
// - scope_table: the variables of one function body, as nested scopes: a
//   binding stack with marks, each name's record pointing at its innermost
//   binding, so that finding, binding and leaving a scope cost O(1). Each
//   name also carries a payload of the caller's (the checker's bookkeeping of
//   declarations and uses). Starting a new body forgets everything in O(1)
//   and keeps the memory, so one table serves every body a thread checks.
#pragma once

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "../frontend/names.hpp"

namespace Typechecker {

using Kivast::name_hash;
using Kivast::same_name;

// Byte-wise order of names, as unsigned bytes.
inline bool name_less(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; i++)
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
  return a.size() < b.size();
}

// The first eight bytes of a name as a big-endian integer (zeros after a
// shorter name): comparing two of them orders the names by their first
// eight bytes, as unsigned bytes.
inline uint64_t name_prefix(std::string_view name) {
  uint64_t p = 0;
  for (size_t i = 0; i < 8; i++) p = p << 8 | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
  return p;
}

template <class V>
class name_map {
 public:
  struct entry {
    uint64_t prefix;  // name_prefix(name)
    std::string_view name;
    V value;
  };

  // Makes room for n names, so that inserting them does not grow the table.
  void reserve(size_t n) {
    entries_.reserve(n);
    if (too_full(n)) rehash(n);
  }

  // Binds name to value, replacing an earlier value of name.
  void insert(std::string_view name, V value) {
    if (too_full(entries_.size() + 1)) rehash(entries_.size() + 1);
    uint64_t h = name_hash(name);
    size_t k = index(name, h);
    if (slots_[k]) {
      entries_[(slots_[k] & 0xffffffffu) - 1].value = std::move(value);
      return;
    }
    entries_.push_back(entry{name_prefix(name), name, std::move(value)});
    slots_[k] = tag(h) | entries_.size();
  }

  const V* find(std::string_view name) const {
    if (slots_.empty()) return nullptr;
    uint64_t s = slots_[index(name, name_hash(name))];
    return s ? &entries_[(s & 0xffffffffu) - 1].value : nullptr;
  }
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  size_t size() const { return entries_.size(); }

  // The bindings, in the order of their names' first insertion, or by name
  // after sort_by_name.
  const std::vector<entry>& entries() const { return entries_; }

  // Byte order of the entries' names (by their first eight bytes, then whole).
  static bool entry_less(const entry& a, const entry& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    return name_less(a.name, b.name);
  }

  // Puts the entries in increasing byte order of their names.
  void sort_by_name() {
    std::sort(entries_.begin(), entries_.end(), entry_less);
    rehash(entries_.size());
  }

  // Makes the map hold exactly `sorted`, entries of distinct names in
  // increasing order (as sort_by_name leaves them).
  void assign_sorted(std::vector<entry> sorted) {
    entries_ = std::move(sorted);
    rehash(entries_.size());
  }

 private:
  // A slot holds the high half of its name's hash and the entry's index + 1;
  // 0 is a free slot. The table is kept at most three quarters full.
  static uint64_t tag(uint64_t h) { return h & 0xffffffff00000000ull; }
  bool too_full(size_t n) const { return 4 * n > 3 * slots_.size(); }

  // The slot of name (hash h), or the free one where it would go.
  size_t index(std::string_view name, uint64_t h) const {
    size_t mask = slots_.size() - 1;
    for (size_t k = h & mask;; k = (k + 1) & mask) {
      uint64_t s = slots_[k];
      if (!s || ((s & 0xffffffff00000000ull) == tag(h) && same_name(entries_[(s & 0xffffffffu) - 1].name, name)))
        return k;
    }
  }
  // A table (a power of two) with room for n names, holding every entry.
  void rehash(size_t n) {
    size_t size = 16;
    while (4 * n > 3 * size) size *= 2;
    slots_.assign(size, 0);
    for (size_t i = 0; i < entries_.size(); i++) {
      uint64_t h = name_hash(entries_[i].name);
      slots_[index(entries_[i].name, h)] = tag(h) | (i + 1);
    }
  }
  std::vector<entry> entries_;
  std::vector<uint64_t> slots_;
};

template <class V, class Info>
class scope_table {
 public:
  // A name met in the current body: its payload and its innermost binding.
  struct record {
    std::string_view name;
    int32_t top;  // index of the innermost binding, -1 when unbound
    Info info;
  };

  // Forgets every name and binding (a new body begins).
  void reset() {
    if (++gen_ == 0) {  // after 2^32 bodies: clear the stamps once
      for (slot& s : slots_) s.gen = 0;
      gen_ = 1;
    }
    records_.clear();
    bindings_.clear();
  }

  // The value of name's innermost binding, or nullptr.
  const V* find(std::string_view name) const {
    int32_t r = lookup(name);
    if (r < 0) return nullptr;
    return value(records_[r]);
  }

  // The record of name, made (payload value-initialised, unbound) on its
  // first use in the body; valid until the next name is added.
  record& get(std::string_view name) { return records_[record_of(name)]; }
  Info& info(std::string_view name) { return get(name).info; }

  // The value of the innermost binding of r, or nullptr.
  const V* value(const record& r) const { return r.top < 0 ? nullptr : &bindings_[r.top].value; }

  // Binds name to value in the innermost scope, hiding an outer binding.
  void bind(std::string_view name, V value) {
    int32_t r = record_of(name);
    bindings_.push_back(binding{std::move(value), records_[r].top, r});
    records_[r].top = static_cast<int32_t>(bindings_.size() - 1);
  }

  // A scope begins at a mark and ends by going back to it: the bindings made
  // since are undone, the outer ones they hid come back.
  size_t mark() const { return bindings_.size(); }
  void restore(size_t m) {
    while (bindings_.size() > m) {
      const binding& b = bindings_.back();
      records_[b.rec].top = b.prev;
      bindings_.pop_back();
    }
  }

  // Every name met in the current body, in the order first met.
  const std::vector<record>& records() const { return records_; }

 private:
  struct slot {
    std::string_view name;
    uint32_t gen = 0;  // the slot is full when it holds the current stamp
    int32_t rec = 0;
  };
  struct binding {
    V value;
    int32_t prev;  // the binding of the same name it hides, or -1
    int32_t rec;
  };

  // The slot of name, or the free one where it would go.
  size_t index(std::string_view name) const {
    size_t mask = slots_.size() - 1;
    for (size_t k = name_hash(name) & mask;; k = (k + 1) & mask)
      if (slots_[k].gen != gen_ || same_name(slots_[k].name, name)) return k;
  }
  int32_t lookup(std::string_view name) const {
    if (slots_.empty()) return -1;
    const slot& s = slots_[index(name)];
    return s.gen == gen_ ? s.rec : -1;
  }
  int32_t record_of(std::string_view name) {
    if (2 * (records_.size() + 1) > slots_.size()) grow();
    slot& s = slots_[index(name)];
    if (s.gen != gen_) {
      s = slot{name, gen_, static_cast<int32_t>(records_.size())};
      records_.push_back(record{name, -1, Info{}});
    }
    return s.rec;
  }
  void grow() {
    std::vector<slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : 2 * old.size(), slot());
    uint32_t g = gen_;
    gen_ = 1;
    for (const slot& s : old)
      if (s.gen == g) slots_[index(s.name)] = slot{s.name, 1, s.rec};
  }

  std::vector<slot> slots_;
  uint32_t gen_ = 1;
  std::vector<record> records_;
  std::vector<binding> bindings_;
};

}  // namespace Typechecker
