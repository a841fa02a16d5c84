// Go mode's loops whose index needs no check (see go_bounds.hpp).
#include "go_bounds.hpp"

#include "../../support/overloaded.hpp"

namespace Optimizer::go_bounds {

using namespace Goast;
using Gocheck::object;
using Support::overloaded;

namespace {

// Finds, in the checked syntax tree of a Go loop, a sequence and an index variable for which
// indexing in the body cannot go out of range. One recogniser handles counted loops and another
// range loops; each yields a pair, and in_range then compares an index expression with it. Both
// rest on the same two tests: the variables must be locals that change only by visible assignment,
// and a recursive walk of the body must find no such assignment. A pair therefore holds inside
// that loop's body only.
const expr* unparen(const expr* e) {
  while (e)
    if (const auto* p = std::get_if<Eparen>(&e->desc))
      e = p->x;
    else
      break;
  return e;
}

// Whether the variable e names is a or b.
bool names(const Gocheck::info& in, const expr* e, const object* a, const object* b) {
  e = unparen(e);
  // Just a bare variable counts: s[i] = v changes neither the length of s nor the value of i.
  // Objects are compared, not spellings, so an inner variable that shadows s is a different one. A
  // null e, such as an absent range value, gives false.
  if (!e || !std::get_if<Eident>(&e->desc)) return false;
  const object* o = in.of(*e).obj;
  return o && (o == a || o == b);
}

bool any_assigns(const Gocheck::info& in, const stmt_list& ss, const object* a, const object* b) {
  for (const stmt* s : ss)
    if (assigns(in, *s, a, b)) return true;
  return false;
}

bool is_seq(const Gocheck::info& in, const object* o) {
  Gotypes::kind k = in.types.kind_of(o->type);
  return k == Gotypes::kind::slice || k == Gotypes::kind::string_;
}

bool is_int(const Gocheck::info& in, const object* o) { return in.types.kind_of(o->type) == Gotypes::kind::int_; }

// len(s) of a local s, or null.
const object* len_of(const Gocheck::info& in, const expr* e) {
  e = unparen(e);
  const auto* c = e ? std::get_if<Ecall>(&e->desc) : nullptr;
  if (!c || c->args.size() != 1 || c->ellipsis) return nullptr;
  const Gocheck::expr_info& f = in.of(*unparen(c->fun));
  // Checks what the name resolves to, so a program's own function called len does not match.
  if (f.m != Gocheck::mode::builtin || !f.obj || f.obj->fn != Gocheck::builtin::len) return nullptr;
  const object* s = local_var(in, c->args[0]);
  return s && is_seq(in, s) ? s : nullptr;
}

// In a condition (or one operand of its &&s): i < len(s), or len(s) > i.
std::optional<safe_index> bound_in(const Gocheck::info& in, const expr* cond, const object* i) {
  cond = unparen(cond);
  const auto* b = cond ? std::get_if<Ebinary>(&cond->desc) : nullptr;
  if (!b) return std::nullopt;
  // Both operands of && hold when the body is entered, so a bound in either is enough, and the
  // left one wins. An || proves neither operand and falls through to no result.
  if (b->op == binary_op::land) {
    if (auto p = bound_in(in, b->x, i)) return p;
    return bound_in(in, b->y, i);
  }
  const expr *lo = nullptr, *hi = nullptr;
  if (b->op == binary_op::lt) {
    lo = b->x;
    hi = b->y;
  } else if (b->op == binary_op::gt) {
    lo = b->y;
    hi = b->x;
  } else {
    return std::nullopt;
  }
  if (local_var(in, lo) != i) return std::nullopt;
  const object* s = len_of(in, hi);
  if (!s) return std::nullopt;
  return safe_index{s, i};
}

}  // namespace

const object* local_var(const Gocheck::info& in, const expr* e) {
  e = unparen(e);
  if (!e || !std::get_if<Eident>(&e->desc)) return nullptr;
  const object* o = in.of(*e).obj;
  // A global could change inside a called function and an escaping variable through a pointer,
  // where the walk of the body would not see it.
  if (!o || o->k != Gocheck::object_kind::var || o->global || o->escapes || o->name == "_") return nullptr;
  return o;
}

bool in_range(const Gocheck::info& in, const safe_index& p, const Eindex& x) {
  if (local_var(in, x.x) != p.seq) return false;
  const expr* k = unparen(x.index);
  if (local_var(in, k) == p.index) return true;
  // i - c
  const auto* b = k ? std::get_if<Ebinary>(&k->desc) : nullptr;
  // For 0 <= c <= least, i - c is in range, because i >= least and i - c <= i < len(s). With least
  // 2, s[i-2] passes while s[i-3] and s[i+1] keep their checks.
  if (!b || b->op != binary_op::sub || local_var(in, b->x) != p.index) return false;
  const Gocheck::expr_info& c = in.of(*b->y);
  return c.m == Gocheck::mode::constant && c.value && c.value->k == Gocheck::constant::kind::integer &&
         c.value->i >= 0 && c.value->i <= p.least;
}

// Answers true when in doubt, which merely keeps a check. A goto counts as an assignment for that
// reason, while break and continue do not.
bool assigns(const Gocheck::info& in, const stmt& s, const object* a, const object* b) {
  return std::visit(
      overloaded{
          [](const Sempty&) { return false; },
          [](const Sexpr&) { return false; },  // an expression assigns nothing (no closures)
          [&](const Sincdec& x) { return names(in, x.x, a, b); },
          [&](const Sassign& x) {
            for (const expr* l : x.lhs)
              if (names(in, l, a, b)) return true;
            return false;
          },
          [](const Sdecl&) { return false; },  // new variables only
          [&](const Sblock& x) { return any_assigns(in, x.stmts, a, b); },
          [&](const Sif& x) {
            return (x.init && assigns(in, *x.init, a, b)) || assigns(in, *x.then, a, b) ||
                   (x.else_ && assigns(in, *x.else_, a, b));
          },
          [&](const Sfor& x) {
            return (x.init && assigns(in, *x.init, a, b)) || (x.post && assigns(in, *x.post, a, b)) ||
                   assigns(in, *x.body, a, b);
          },
          [&](const Srange& x) {
            // With := the key and value are new variables, so only the body can touch a or b.
            if (!x.define && (names(in, x.key, a, b) || names(in, x.value, a, b))) return true;
            return assigns(in, *x.body, a, b);
          },
          [&](const Sswitch& x) {
            if (x.init && assigns(in, *x.init, a, b)) return true;
            for (const case_clause& c : x.clauses)
              if (any_assigns(in, c.body, a, b)) return true;
            return false;
          },
          [&](const Stype_switch& x) {
            if (x.init && assigns(in, *x.init, a, b)) return true;
            for (const case_clause& c : x.clauses)
              if (any_assigns(in, c.body, a, b)) return true;
            return false;
          },
          [&](const Slabeled& x) { return assigns(in, *x.body, a, b); },
          [](const Sbranch& x) { return x.kind == branch_kind::goto_; },
          [](const Sreturn&) { return false; },
          [](const auto&) { return true; },  // go, defer, select, send: not taken apart
      },
      s.desc);
}

std::optional<safe_index> counted_loop(const Gocheck::info& in, const Sfor& f) {
  if (!f.init || !f.cond || !f.post) return std::nullopt;
  // i := c or i = c, c a constant >= 0
  const auto* init = std::get_if<Sassign>(&f.init->desc);
  if (!init || init->lhs.size() != 1 || init->rhs.size() != 1 ||
      (init->op != assign_op::define && init->op != assign_op::assign))
    return std::nullopt;
  const object* i = local_var(in, init->lhs[0]);
  if (!i || !is_int(in, i)) return std::nullopt;
  const Gocheck::expr_info& c = in.of(*init->rhs[0]);
  if (c.m != Gocheck::mode::constant || !c.value || c.value->k != Gocheck::constant::kind::integer ||
      c.value->i < 0)
    return std::nullopt;
  // i++
  const auto* post = std::get_if<Sincdec>(&f.post->desc);
  // i was below len(s) when the body began and the body leaves it alone, so adding one cannot
  // overflow.
  if (!post || !post->inc || local_var(in, post->x) != i) return std::nullopt;
  auto p = bound_in(in, f.cond, i);
  if (!p || assigns(in, *f.body, p->seq, p->index)) return std::nullopt;
  // A lower least only accepts fewer i - c, so the cap is harmless: from i := 100000, s[i-65536]
  // passes and s[i-65537] keeps its check.
  p->least = c.value->i > 65536 ? 65536 : int64_t(c.value->i);
  return p;
}

std::optional<safe_index> range_loop(const Gocheck::info& in, const Srange& r) {
  if (!r.key) return std::nullopt;
  const object* s = local_var(in, r.x);
  const object* i = local_var(in, r.key);
  if (!s || !i || !is_seq(in, s) || s == i) return std::nullopt;
  if (!r.define && names(in, r.value, s, i)) return std::nullopt;  // for i, s = range s
  // The range is fixed by the value s had at the start, so a shorter s assigned in the body could
  // leave i beyond its end.
  if (assigns(in, *r.body, s, i)) return std::nullopt;
  // least stays 0, the first index. Over a string the key is the byte offset of a character, so it
  // may advance by more than one but stays below len(s).
  return safe_index{s, i};
}

}  // namespace Optimizer::go_bounds
