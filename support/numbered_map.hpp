// A side table keyed by tree nodes that carry a dense number (`id`, given
// by the parser from 0): a value for some of the nodes, found by indexing.
// reserve(n) makes room for the ids below n at once; an id beyond the room
// grows it.
#pragma once

#include <cstddef>
#include <vector>

namespace Support {

template <class Node, class V>
class numbered_map {
 public:
  void reserve(size_t n) {
    if (n > values_.size()) {
      values_.resize(n);
      present_.resize(n);
    }
  }
  // The value of node, made (value-initialised) if absent.
  V& operator[](const Node* node) {
    size_t i = node->id;
    if (i >= values_.size()) reserve(2 * i + 64);
    if (!present_[i]) {
      present_[i] = 1;
      used_++;
    }
    return values_[i];
  }
  // The value of node, or null.
  const V* find(const Node* node) const {
    size_t i = node->id;
    return i < values_.size() && present_[i] ? &values_[i] : nullptr;
  }
  size_t size() const { return used_; }

 private:
  std::vector<V> values_;
  std::vector<char> present_;
  size_t used_ = 0;
};

}  // namespace Support
