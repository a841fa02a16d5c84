// A side table keyed by tree node: a value for some nodes of one function
// (or of one program), found by the node's address. Open addressing with
// linear probing over a power-of-two table; `clear` keeps the room, so a
// table reused function after function stops allocating once it has grown
// to the largest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Support {

template <class V>
class node_map {
 public:
  // The value of node, made (value-initialised) if absent.
  V& operator[](const void* node) {
    if (2 * (used_ + 1) > slots_.size()) grow();
    size_t i = find_slot(node);
    if (!slots_[i].first) {
      slots_[i] = {node, V{}};
      used_++;
      filled_.push_back(i);
    }
    return slots_[i].second;
  }
  // The value of node, or null.
  const V* find(const void* node) const {
    if (used_ == 0) return nullptr;
    size_t i = find_slot(node);
    return slots_[i].first ? &slots_[i].second : nullptr;
  }
  size_t size() const { return used_; }
  // Forgets every node, in time proportional to their number; the room
  // stays.
  void clear() {
    for (size_t i : filled_) slots_[i].first = nullptr;
    filled_.clear();
    used_ = 0;
  }

 private:
  // The address mixed so that every bit of it reaches the low bits the
  // table's mask keeps (nodes lie at a fixed stride: a plain multiplication
  // left long runs of neighbours in one cluster).
  static size_t hash(const void* p) {
    uint64_t x = uint64_t(reinterpret_cast<uintptr_t>(p));
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return size_t(x);
  }
  // The slot of node, or the empty slot where it would go.
  size_t find_slot(const void* node) const {
    size_t mask = slots_.size() - 1;
    size_t i = hash(node) & mask;
    while (slots_[i].first && slots_[i].first != node) i = (i + 1) & mask;
    return i;
  }
  void grow() {
    std::vector<std::pair<const void*, V>> old(slots_.empty() ? 64 : 2 * slots_.size());
    old.swap(slots_);
    filled_.clear();
    for (auto& s : old)
      if (s.first) {
        size_t i = find_slot(s.first);
        slots_[i] = std::move(s);
        filled_.push_back(i);
      }
  }
  std::vector<std::pair<const void*, V>> slots_;
  std::vector<size_t> filled_;  // the slots in use
  size_t used_ = 0;
};

}  // namespace Support
