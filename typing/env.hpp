// Env: a persistent map from strings to values, ordered by byte-wise comparison
// of the keys. Adding a binding yields a new map and leaves the old one as it
// was; the two share every node off the path to the added key. The nodes form
// an AVL tree, so adding and finding cost O(log n), and the recursion of
// adding and iterating is only as deep as the tree's height. Nodes are
// reference-counted; a map that is given up as it is added to (`std::move(m)
// .add(...)`) reuses the nodes no other map holds instead of copying them.
// The keys are copied into the map (std::string), or, with Key =
// std::string_view, only referred to: their bytes must then outlive the map.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <new>
#include <utility>
#include <vector>

namespace Typechecker {

template <class V, class Key = std::string>
class Env {
  struct node;

  // A counted reference to a node. The checker runs on one thread, so the
  // count is a plain integer; a node is freed when its last reference goes.
  class link {
   public:
    link() = default;
    explicit link(node* n) : n_(n) {}
    link(const link& o) : n_(o.n_) { retain(); }
    link(link&& o) noexcept : n_(o.n_) { o.n_ = nullptr; }
    link& operator=(link o) noexcept {
      std::swap(n_, o.n_);
      return *this;
    }
    ~link() { release(); }
    const node* get() const { return n_; }
    const node* operator->() const { return n_; }
    const node& operator*() const { return *n_; }
    explicit operator bool() const { return n_ != nullptr; }
    bool unique() const { return n_->refs == 1; }
    node& own() const { return *n_; }  // only for a unique node

   private:
    node* n_ = nullptr;
    void retain() const {
      if (n_) n_->refs++;
    }
    void release() {
      if (n_ && --n_->refs == 0) free_node(n_);
    }
  };

  struct node {
    Key key;
    V value;
    link left, right;
    int height;
    long refs = 1;
  };

  // Node storage: a free list over chunks, one per thread, kept for the
  // thread's lifetime. Adding allocates a node per tree level and releases as
  // many old ones, which a general allocator serves far more slowly.
  union slot {
    slot* next;
    alignas(node) unsigned char bytes[sizeof(node)];
  };
  struct pool {
    std::vector<std::unique_ptr<slot[]>> chunks;
    slot* free_list = nullptr;
  };
  static pool& nodes() {
    static thread_local pool p;
    return p;
  }
  static node* new_node(const Key& key, const V& value, const link& l, const link& r, int h) {
    pool& p = nodes();
    if (!p.free_list) {
      constexpr size_t chunk = 1024;
      p.chunks.emplace_back(new slot[chunk]);
      for (size_t i = 0; i < chunk; i++) {
        p.chunks.back()[i].next = p.free_list;
        p.free_list = &p.chunks.back()[i];
      }
    }
    slot* s = p.free_list;
    p.free_list = s->next;
    return ::new (static_cast<void*>(s->bytes)) node{key, value, l, r, h};
  }
  static void free_node(node* n) {
    n->~node();
    slot* s = reinterpret_cast<slot*>(n);
    pool& p = nodes();
    s->next = p.free_list;
    p.free_list = s;
  }

  link root_;

  explicit Env(link root) : root_(std::move(root)) {}

  static int height(const link& n) { return n ? n->height : 0; }

  static link make(const Key& key, const V& value, const link& l, const link& r) {
    return link(new_node(key, value, l, r, 1 + std::max(height(l), height(r))));
  }

  // A node made of (key, value) over l and r, whose heights differ by at most
  // two, rebalanced by one single or double rotation.
  static link balance(const Key& key, const V& value, const link& l, const link& r) {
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

  // Byte-wise comparison, as unsigned bytes; identifiers are short, so a plain
  // loop beats a library call.
  static int compare(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; i++)
      if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
  }

  // Adds below n. A node that no other map holds (count 1) is changed in
  // place, since no one else can see it; a shared node is copied, so every map
  // that holds it stays as it was.
  static link insert(link n, std::string_view key, const V& value) {
    if (!n) return make(Key(key), value, link(), link());
    int c = compare(key, n->key);
    if (!n.unique()) {
      if (c == 0) return make(n->key, value, n->left, n->right);
      if (c < 0) return balance(n->key, n->value, insert(n->left, key, value), n->right);
      return balance(n->key, n->value, n->left, insert(n->right, key, value));
    }
    node& m = n.own();
    if (c == 0) {
      m.value = value;
      return n;
    }
    if (c < 0)
      m.left = insert(std::move(m.left), key, value);
    else
      m.right = insert(std::move(m.right), key, value);
    int hl = height(m.left), hr = height(m.right);
    if (hl > hr + 1 || hr > hl + 1) return balance(m.key, m.value, m.left, m.right);
    m.height = 1 + std::max(hl, hr);
    return n;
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

  // The map with key bound to value (replacing an earlier value of key). The
  // second form gives up this map, so the nodes it alone holds are reused.
  Env add(std::string_view key, V value) const& { return Env(insert(root_, key, value)); }
  Env add(std::string_view key, V value) && { return Env(insert(std::move(root_), key, value)); }

  // The value bound to key, or nullptr.
  const V* find(std::string_view key) const {
    for (const node* n = root_.get(); n;) {
      int c = compare(key, n->key);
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
