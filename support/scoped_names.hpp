// The names of one function body and what each denotes where it is used:
// the one scope table of the checker and of the code generators' resolver.
//
// Each name met has one entry: its binding (`B`: what the innermost
// declaration in scope makes it denote; B{} when none) and data that lasts
// the whole body (`E`: the checker's bookkeeping). Binding pushes the
// binding it hides on a stack; a scope ends by popping back to the mark
// taken when it began, which brings the hidden bindings back.
//
// The table lives as long as its user: a new body (`clear`) does not empty
// it but takes the next body number, and an entry left by an earlier body
// is reset when the new one first meets its name. The entries are made once
// per distinct name of the program, not once per name of each body.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Support {

struct no_data {};

template <class B, class E = no_data>
class scoped_names {
 public:
  struct entry {
    B bound{};
    E data{};
    uint32_t body = 0;  // the body the fields above belong to
  };

  // Forgets every name: a new body begins.
  void clear() {
    body_++;
    met_.clear();
    hidden_.clear();
  }

  // The entry of name, made (unbound) on its first use in the body.
  entry& get(std::string_view name) {
    auto [it, added] = entries_.try_emplace(name);
    entry& e = it->second;
    if (e.body != body_) {
      e = entry{B{}, E{}, body_};
      met_.emplace_back(it->first, &e);
    }
    return e;
  }

  // The entry of name if the body has met it, or null.
  const entry* find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() || it->second.body != body_ ? nullptr : &it->second;
  }

  // Binds e (an entry of this body) to b in the innermost scope.
  void bind(entry& e, B b) {
    hidden_.emplace_back(&e, std::move(e.bound));
    e.bound = std::move(b);
  }

  // A scope begins at a mark and ends with restore(mark).
  size_t mark() const { return hidden_.size(); }
  void restore(size_t m) {
    for (; hidden_.size() > m; hidden_.pop_back()) hidden_.back().first->bound = std::move(hidden_.back().second);
  }

  // Every name met in the body, in the order met.
  const std::vector<std::pair<std::string_view, const entry*>>& met() const { return met_; }

 private:
  std::unordered_map<std::string_view, entry> entries_;
  uint32_t body_ = 1;  // the current body's number (entries start at 0: unmet)
  std::vector<std::pair<std::string_view, const entry*>> met_;
  std::vector<std::pair<entry*, B>> hidden_;  // the entry bound, the binding it hid
};

}  // namespace Support
