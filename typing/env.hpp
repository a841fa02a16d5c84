// The checker's maps of names, both open addressing over power-of-two tables
// kept at most half full, names hashed with FNV-1a and compared byte by byte.
// The keys are views: their bytes must outlive the map (they are the names of
// the tree).
//
// - name_map: a map filled once and then read (functions, structures).
// - scope_table: the variables of one function body, as nested scopes: a
//   binding stack with marks, each name's record pointing at its innermost
//   binding, so that finding, binding and leaving a scope cost O(1). Each
//   name also carries a payload of the caller's (the checker's bookkeeping of
//   declarations and uses). Starting a new body forgets everything in O(1)
//   and keeps the memory, so one table serves every body a thread checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Typechecker {

inline uint64_t name_hash(std::string_view name) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

// Names are short, so a plain loop beats a library call.
inline bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (a[i] != b[i]) return false;
  return true;
}

// Byte-wise order of names, as unsigned bytes.
inline bool name_less(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; i++)
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
  return a.size() < b.size();
}

template <class V>
class name_map {
 public:
  // Binds name to value, replacing an earlier value of name.
  void insert(std::string_view name, V value) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    slot& s = slots_[index(name)];
    if (!s.full) {
      s.full = true;
      s.name = name;
      count_++;
    }
    s.value = std::move(value);
  }

  const V* find(std::string_view name) const {
    if (slots_.empty()) return nullptr;
    const slot& s = slots_[index(name)];
    return s.full ? &s.value : nullptr;
  }
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  size_t size() const { return count_; }

  // Calls f(name, value) for every binding, in no particular order.
  template <class F>
  void each(F f) const {
    for (const slot& s : slots_)
      if (s.full) f(s.name, s.value);
  }

 private:
  struct slot {
    std::string_view name;
    V value{};
    bool full = false;
  };
  // The slot of name, or the free one where it would go.
  size_t index(std::string_view name) const {
    size_t mask = slots_.size() - 1;
    for (size_t k = name_hash(name) & mask;; k = (k + 1) & mask)
      if (!slots_[k].full || same_name(slots_[k].name, name)) return k;
  }
  void grow() {
    std::vector<slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : 2 * old.size(), slot());
    for (slot& s : old)
      if (s.full) slots_[index(s.name)] = std::move(s);
  }
  std::vector<slot> slots_;
  size_t count_ = 0;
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
    int32_t top = records_[r].top;
    return top < 0 ? nullptr : &bindings_[top].value;
  }

  // The payload of name, made (value-initialised) on its first use in the body.
  Info& info(std::string_view name) { return records_[record_of(name)].info; }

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
