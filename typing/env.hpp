// Env: a persistent map from strings to values, ordered by byte-wise comparison
// of the keys. Adding a binding yields a new map and leaves the old one as it
// was; the two share every node off the path to the added key. The nodes form
// an AVL tree, so adding and finding cost O(log n), and the recursion of
// adding and iterating is only as deep as the tree's height.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Typechecker {

template <class V>
class Env {
  struct node;
  using link = std::shared_ptr<const node>;
  struct node {
    std::string key;
    V value;
    link left, right;
    int height;
  };

  link root_;

  explicit Env(link root) : root_(std::move(root)) {}

  static int height(const link& n) { return n ? n->height : 0; }

  static link make(const std::string& key, const V& value, const link& l, const link& r) {
    return std::make_shared<const node>(node{key, value, l, r, 1 + std::max(height(l), height(r))});
  }

  // A node made of (key, value) over l and r, whose heights differ by at most
  // two, rebalanced by one single or double rotation.
  static link balance(const std::string& key, const V& value, const link& l, const link& r) {
    int hl = height(l), hr = height(r);
    if (hl > hr + 1) {
      if (height(l->left) >= height(l->right)) return make(l->key, l->value, l->left, make(key, value, l->right, r));
      const node& m = *l->right;
      return make(m.key, m.value, make(l->key, l->value, l->left, m.left), make(key, value, m.right, r));
    }
    if (hr > hl + 1) {
      if (height(r->right) >= height(r->left)) return make(r->key, r->value, make(key, value, l, r->left), r->right);
      const node& m = *r->left;
      return make(m.key, m.value, make(key, value, l, m.left), make(r->key, r->value, m.right, r->right));
    }
    return make(key, value, l, r);
  }

  static link insert(const link& n, std::string_view key, const V& value) {
    if (!n) return make(std::string(key), value, nullptr, nullptr);
    int c = key.compare(n->key);  // char_traits<char> compares as unsigned bytes
    if (c == 0) return make(n->key, value, n->left, n->right);
    if (c < 0) return balance(n->key, n->value, insert(n->left, key, value), n->right);
    return balance(n->key, n->value, n->left, insert(n->right, key, value));
  }

  template <class F>
  static void in_order(const node* n, F& f) {
    for (; n; n = n->right.get()) {
      in_order(n->left.get(), f);
      f(n->key, n->value);
    }
  }

 public:
  Env() = default;

  // The map with key bound to value (replacing an earlier value of key).
  Env add(std::string_view key, V value) const { return Env(insert(root_, key, value)); }

  // The value bound to key, or nullptr.
  const V* find(std::string_view key) const {
    for (const node* n = root_.get(); n;) {
      int c = key.compare(n->key);
      if (c == 0) return &n->value;
      n = c < 0 ? n->left.get() : n->right.get();
    }
    return nullptr;
  }

  bool contains(std::string_view key) const { return find(key) != nullptr; }

  // Calls f(key, value) for every binding, in increasing order of keys.
  template <class F>
  void iter(F f) const {
    in_order(root_.get(), f);
  }

  int height() const { return height(root_); }
};

}  // namespace Typechecker
