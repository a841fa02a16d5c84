// The one walk over the expressions inside an expression, for the
// questions "does e contain X" and "what does e read": without recursion,
// so any depth of nesting is fine.
#pragma once

#include <vector>

#include "../support/overloaded.hpp"
#include "kivast.hpp"

namespace Kivast {

// The walk's stack of expressions to visit: the first few in place, the
// others on the heap (most expressions walked are small).
class expr_stack {
 public:
  bool empty() const { return size_ == 0; }
  void push_back(const expr* e) {
    if (size_ < inline_room)
      near_[size_] = e;
    else
      far_.push_back(e);
    size_++;
  }
  const expr* pop_back() {
    size_--;
    if (size_ < inline_room) return near_[size_];
    const expr* e = far_.back();
    far_.pop_back();
    return e;
  }

 private:
  static constexpr size_t inline_room = 32;
  const expr* near_[inline_room];
  std::vector<const expr*> far_;
  size_t size_ = 0;
};

// Calls f on e and on every expression inside it (operands, bases,
// arguments), a node before the nodes inside it; f returns whether to look
// inside the node it was given.
template <class F>
void walk_expr(const expr& e, F f) {
  expr_stack todo;
  todo.push_back(&e);
  while (!todo.empty()) {
    const expr* x = todo.pop_back();
    if (!f(*x)) continue;
    auto push = [&todo](const expr_list& l) {
      for (size_t k = l.size(); k-- > 0;) todo.push_back(l[k]);
    };
    std::visit(Support::overloaded{[](const Enil&) {}, [](const Eint&) {}, [](const Ebool&) {}, [](const Estring&) {},
                                   [&](const Eunop& u) { todo.push_back(u.e); },
                                   [&](const Ebinop& b) {
                                     todo.push_back(b.e2);
                                     todo.push_back(b.e1);
                                   },
                                   [](const Eident&) {}, [&](const Edot& d) { todo.push_back(d.e); }, [](const Enew&) {},
                                   [&](const Ecall& c) { push(c.args); }, [&](const Eprint& p) { push(p.args); }},
               x->edesc);
  }
}

// Whether p holds for e or for an expression inside it.
template <class P>
bool any_expr(const expr& e, P p) {
  bool found = false;
  walk_expr(e, [&](const expr& x) {
    if (!found && p(x)) found = true;
    return !found;
  });
  return found;
}

// Whether evaluating e makes a call or prints.
inline bool makes_call(const expr& e) {
  return any_expr(e, [](const expr& x) {
    return std::holds_alternative<Ecall>(x.edesc) || std::holds_alternative<Eprint>(x.edesc);
  });
}

}  // namespace Kivast
