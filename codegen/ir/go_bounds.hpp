// The index checks that Go mode's -O leaves out: in a loop that counts an
// index over a slice or a string, s[i] in the body is in range whatever the
// body does when neither s nor i can change in it.
//
//   for i := c; i < len(s); i++ { ... s[i] ... s[i-k] ... }
//       (c a constant >= 0, k a constant from 0 to c; the condition may be
//       one operand of &&)
//   for i := range s { ... s[i] ... }
//   for i, v := range s { ... s[i] ... }
//
// s and i must be the function's own variables whose address is never
// taken (not package variables, not fields, not reached through a
// pointer), and the body (nested loops and switches included) must assign
// neither of them: no =, op=, ++, --, := of the same variable, nor range
// assigning them. At each entry of the body the loop's test has just held
// for these very values: c <= i < len(s), and i only grew from c.
#pragma once

#include <optional>

#include "../../frontend/goast.hpp"
#include "../../typing/gocheck.hpp"

namespace Optimizer::go_bounds {

struct safe_index {
  const Gocheck::object* seq;    // the slice or string
  const Gocheck::object* index;  // the index variable
  int64_t least = 0;             // the least value of the index: s[i-k] for k up to it
};

// A variable of the function that only its own assignments change, or null.
const Gocheck::object* local_var(const Gocheck::info& in, const Goast::expr* e);

// Whether x (s[i] or s[i-k]) is in range by p.
bool in_range(const Gocheck::info& in, const safe_index& p, const Goast::Eindex& x);

// Whether s (or a statement inside it) may assign a or b.
bool assigns(const Gocheck::info& in, const Goast::stmt& s, const Gocheck::object* a, const Gocheck::object* b);

// The pair whose s[i] needs no check in the loop's body, if any.
std::optional<safe_index> counted_loop(const Gocheck::info& in, const Goast::Sfor& f);
std::optional<safe_index> range_loop(const Gocheck::info& in, const Goast::Srange& r);

}  // namespace Optimizer::go_bounds
