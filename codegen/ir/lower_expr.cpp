// Lowering: expressions, calls and inlining (see lower.hpp).
#include <algorithm>
#include <variant>

#include "../../frontend/walk.hpp"
#include "../../support/overloaded.hpp"
#include "../compile.hpp"
#include "lower.hpp"

namespace Optimizer {

using namespace Kivast;
using Layout::field_offset;
using Layout::of_typ;
using Layout::struct_size;
using Support::overloaded;

// Whether e makes no call and reads no field (its evaluation can be moved
// or made unconditionally).
bool Lowering::pure(const expr& e) {
  // A field read counts as impure because its load may fault on a pointer that the skipped side
  // would have guarded, as in `p != nil && p.x > 0`. Division passes, since DIV and MOD do not
  // trap.
  return !any_expr(e, [](const expr& x) {
    return std::holds_alternative<Edot>(x.edesc) || std::holds_alternative<Ecall>(x.edesc) ||
           std::holds_alternative<Eprint>(x.edesc);
  });
}

// Makes the calls of e (and its && and || operators, and prints), depth
// first and left to right, keeping their values in call_results_.
void Lowering::calls_first(const expr& e) {
  guard_.check();
  std::visit(overloaded{[](const Enil&) {}, [](const Eint&) {}, [](const Ebool&) {}, [](const Estring&) {},
                        [this](const Eunop& u) { calls_first(*u.e); },
                        [this, &e](const Ebinop& b) {
                          if (b.op == binop::Band || b.op == binop::Bor) {
                            // The walk stops here and logical runs calls_first on the operands
                            // itself. Descending from here would make the right side's calls
                            // before the branch that may skip them.
                            call_results_[&e] = {logical(b)};
                            return;
                          }
                          calls_first(*b.e1);
                          calls_first(*b.e2);
                        },
                        [](const Eident&) {}, [this](const Edot& d) { calls_first(*d.e); }, [](const Enew&) {},
                        [this, &e](const Ecall& c) { call_results_[&e] = call(c); },
                        [this, &e](const Eprint& p) {
                          print(p);
                          // A print has no value; this placeholder lets value_of find an entry for
                          // the node instead of raising Unsupported.
                          call_results_[&e] = {constant(0)};
                        }},
             e.edesc);
}

// A call (its arguments' calls first): a CALL, or the callee's body inlined.
std::vector<Val> Lowering::call(const Ecall& c) {
  // The hint is taken and cleared before the arguments are lowered. Left set in `x = f(g(x), x)`,
  // an inlined g would write its result into x before the second argument is read.
  int hint = result_hint_;
  result_hint_ = -1;
  const func_decl& fd = decls_.function(c.f.name);
  if (fd.params.size() != c.args.size()) unsupported("a call with the wrong number of arguments");
  // All the arguments' calls come before any argument is read, so in `f(p.x, g(p))` the field is
  // loaded after g has run.
  for (const expr* a : c.args) calls_first(*a);
  CallRecord rec;
  rec.label = Compile::fun_label(fd.fname.name);
  for (size_t k = 0; k < c.args.size(); k++) {
    Val v = evaluate(*c.args[k]);
    if (!(v.type == of_typ(fd.params[k].second))) unsupported("an argument of the wrong type");
    rec.args.push_back(v);
  }
  std::vector<Val> out;
  for (const typ& t : fd.results) {
    int r = new_vreg();
    rec.results.push_back(r);
    out.push_back(in_reg(r, of_typ(t)));
  }
  // Inlining goes one level deep: while a body is being inlined, a call in it becomes a CALL.
  // inline_body relies on this when it resets inlining_ to null.
  if (auto it = decls_.inlined.find(&fd); it != decls_.inlined.end() && !inlining_) {
    // the body writes its result only when it returns, after its reads
    if (hint >= 0 && rec.results.size() == 1) {
      // For `x = f(x)` the parameter and the result may then share x's register, which works
      // because the return reads its value before writing. out must name the same register as
      // rec.results, or the caller would read one that nothing sets.
      rec.results[0] = hint;
      out[0].reg = hint;
    }
    inline_body(fd, it->second, rec.args, rec.results);
    return out;
  }
  // The instruction holds an index into call_records, which stays valid as the vector grows. out
  // was filled earlier, so moving rec away does not affect it.
  fn_.call_records.push_back(std::move(rec));
  emit(Instr{CALL, 0, -1, -1, -1, 0, int(fn_.call_records.size() - 1)});
  return out;
}

// The body of a small function in place of its call: its parameters are
// the argument values (copied when the body assigns them), its returns
// set the results and jump to the end.
void Lowering::inline_body(const func_decl& fd, const InlineInfo& info, const std::vector<Val>& args,
                           const std::vector<int>& results) {
  // From here names and variables are the callee's. args must already be registers or constants,
  // since the caller's expressions can no longer be looked up until the state is restored below.
  const Resolve::function_info* caller_names = names_;
  names_ = info.names.get();
  // Built as the callee's empty table; after the swap it holds the caller's variables, and the
  // second swap at the end puts them back. caller_results works the same way.
  std::vector<Var> caller_vars(names_->variables().size(), Var{});
  std::swap(caller_vars, vars_);
  std::vector<Type> caller_results = decls_.program.results(fd.fname.name);
  std::swap(caller_results, result_types_);
  InlineContext ctx{results, new_label()};
  inlining_ = &ctx;
  // Declarations are numbered without the `_` parameters while args has an entry for each one: for
  // `f(_, a, b)`, a is declaration 0 with args[1] and b is declaration 1 with args[2].
  uint32_t declared = 0;
  for (size_t k = 0; k < fd.params.size(); k++) {
    std::string_view name = fd.params[k].first.name;
    if (name == "_") continue;
    // The match is by name. A match that was not needed costs just a copy, but a missed one would
    // let the body overwrite the caller's register.
    bool assigned = std::find(info.assigned.begin(), info.assigned.end(), name) != info.assigned.end();
    bind_inline_param(declared++, of_typ(fd.params[k].second), args[k], assigned);
  }
  block(fd.body);
  place_label(ctx.end_label);
  // ctx is local to this call, so the pointer must be cleared before returning; otherwise later
  // returns of the caller would be lowered as inlined ones.
  inlining_ = nullptr;
  names_ = caller_names;
  std::swap(caller_vars, vars_);
  std::swap(caller_results, result_types_);
}

// A parameter of an inlined body: the argument's constant or register
// itself when the body never assigns it, else a copy.
void Lowering::bind_inline_param(uint32_t declaration, Type t, const Val& arg, bool assigned) {
  if (!assigned && arg.is_const) {
    bind(declaration, Var{-1, t, true, arg.value});
  } else if (!assigned && arg.reg >= 0) {
    bind(declaration, Var{arg.reg, t});
  } else {
    // The copy keeps the body's assignments away from the caller's variable. move_to also handles
    // a constant or ZERO argument, loading it with LI.
    int r = new_vreg();
    move_to(r, arg);
    bind(declaration, Var{r, t});
  }
}

// a && b, a || b as a value: the right side evaluated only when needed
// (or unconditionally when it is pure).
Val Lowering::logical(const Ebinop& b) {
  bool is_and = b.op == binop::Band;
  calls_first(*b.e1);
  Val l = evaluate(*b.e1);
  if (l.type.k != Kind::bool_) unsupported("&& or || of a value that is not a boolean");
  if (l.is_const) {
    // `false && e` is 0 and `true || e` is 1, and nothing of e is lowered, not even its calls.
    // Otherwise the left side is neutral and the result is e itself, so its calls can be made
    // without a branch.
    if (is_and != bool(l.value)) return constant(l.value);
    calls_first(*b.e2);
    Val r = evaluate(*b.e2);
    if (r.type.k != Kind::bool_) unsupported("&& or || of a value that is not a boolean");
    return r;
  }
  if (pure(*b.e2)) {
    // Needed even though a pure side has no real call: a nested && or || gets its value through
    // call_results_, and binary refuses to compute one.
    calls_first(*b.e2);
    Val r = evaluate(*b.e2);
    if (r.type.k != Kind::bool_) unsupported("&& or || of a value that is not a boolean");
    // `x && true` and `x || false` give x; `x && false` gives 0 and `x || true` gives 1. The left
    // side's calls are already emitted, so dropping its value loses no effect.
    if (r.is_const) return is_and == bool(r.value) ? l : constant(r.value);
    int d = new_vreg();
    emit_op(is_and ? AND : OR, d, reg_of(l), reg_of(r));
    return in_reg(d);
  }
  int t = new_vreg(), end = new_label();
  // l may be a variable's own register, so it is copied before t is written again. On the jump t
  // already holds the answer: 0 for &&, 1 for ||.
  move_to(t, l);
  branch(is_and ? EQ : NE, t, ZERO, end);
  calls_first(*b.e2);
  // t is offered as the hint, so a value computed straight into it makes the move_to below emit
  // nothing; a variable or a constant still needs that move.
  Val r = evaluate(*b.e2, t);
  if (r.type.k != Kind::bool_) unsupported("&& or || of a value that is not a boolean");
  move_to(t, r);
  place_label(end);
  return in_reg(t);
}

// The value of e (its calls made already), of e's type; `hint`: a register
// the value may be computed into.
Val Lowering::evaluate(const expr& e, int hint) {
  guard_.check();
  Val v = value_of(e, hint);
  // The type comes from names_, replacing whatever value_of set, so e must belong to the body now
  // being lowered.
  v.type = type_of(e);
  return v;
}

Val Lowering::value_of(const expr& e, int hint) {
  // Results are keyed by the node's address. A call with no result or with several is rejected
  // here, since a value needs exactly one.
  if (auto it = call_results_.find(&e); it != call_results_.end()) {
    if (it->second.size() != 1) unsupported("a call of other than one result as a value");
    return it->second[0];
  }
  return std::visit(
      overloaded{[](const Enil&) -> Val { unsupported("nil as a value"); },
                 [](const Eint& i) {
                   // Keeping literals within 32 bits lets the folding below add and multiply in
                   // int64_t without overflow.
                   if (!in32(i.value)) unsupported("an integer constant out of range");
                   return constant(i.value);
                 },
                 [](const Ebool& b) { return constant(b.value ? 1 : 0); },
                 [this, hint](const Estring& s) {
                   int r = dest(hint);
                   emit(Instr{LA, 0, r, -1, -1, 0, fn_.string_id(s.value)});
                   return in_reg(r);
                 },
                 [this, hint](const Eunop& u) { return unary(u, hint); },
                 [this, hint](const Ebinop& b) { return binary(b, hint); },
                 [this, &e](const Eident&) {
                   // This is the variable's own register, not a copy, and the hint is ignored. A
                   // caller that needs the old value after the variable is assigned must copy it
                   // first.
                   const Var& v = lookup(e);
                   return v.is_const ? constant(v.value, v.type) : in_reg(v.reg, v.type);
                 },
                 [this, hint](const Edot& d) { return field_read(d, hint); },
                 [this, hint](const Enew& n) { return allocation(n, hint); },
                 [](const Ecall&) -> Val { unsupported("a call outside the calls made first"); },
                 [](const Eprint&) -> Val { unsupported("a print outside the calls made first"); }},
      e.edesc);
}

Val Lowering::field_read(const Edot& d, int hint) {
  Val base = evaluate(*d.e);
  const Layout::field_info& f = decls_.field(base.type, d.field.name);
  int b = reg_of(base);
  int r = dest(hint);
  // r and b may be the same register, as when p is the hint for `p.next`; the load reads its base
  // before it writes the result.
  emit_imm(LW, r, b, f.offset);
  return in_reg(r, f.ty);
}

// new(S): a block whose string fields get the empty string.
Val Lowering::allocation(const Enew& n, int hint) {
  const Layout::struct_layout& sl = decls_.struct_of(n.sname);
  std::vector<int64_t> strs;
  for (size_t k = 0; k < sl.fields.size(); k++)
    if (sl.fields[k].second.k == Kind::string_) strs.push_back(field_offset(k));
  int list = -1;
  if (!strs.empty()) {
    fn_.offset_lists.push_back(std::move(strs));
    // NEW carries this index into offset_lists, or -1 when the structure has no string field.
    list = int(fn_.offset_lists.size() - 1);
    fn_.string_id("");
  }
  int r = dest(hint);
  emit(Instr{NEW, 0, r, -1, -1, sl.size, list});
  return in_reg(r, Type{Kind::ptr, n.sname.view()});
}

Val Lowering::unary(const Eunop& u, int hint) {
  if (u.op == unop::Uneg) {
    // -2147483648: the one constant whose magnitude is out of range
    if (const auto* i = std::get_if<Eint>(&u.e->edesc); i && i->value == -int64_t(INT32_MIN))
      return constant(INT32_MIN);
    Val a = evaluate(*u.e);
    if (a.type.k != Kind::int_) unsupported("- of a value that is not an integer");
    // Negating INT32_MIN does not fit 32 bits, so that case is left to the SUB below.
    if (a.is_const && a.value != INT32_MIN) return constant(-a.value);
    int d = dest(hint);
    emit_op(SUB, d, ZERO, reg_of(a));
    return in_reg(d);
  }
  Val a = evaluate(*u.e);
  if (a.type.k != Kind::bool_) unsupported("! of a value that is not a boolean");
  if (a.is_const) return constant(!a.value);
  int d = dest(hint);
  // Flipping the low bit negates only because booleans are held as exactly 0 or 1.
  emit_imm(XORI, d, reg_of(a), 1);
  return in_reg(d);
}

Val Lowering::binary(const Ebinop& b, int hint) {
  if (b.op == binop::Band || b.op == binop::Bor) unsupported("&& or || outside the calls made first");
  // The operands are evaluated without the hint. In `x = (x + 1) * x`, computing the left side
  // into x would spoil the right side's read.
  Val l = evaluate(*b.e1);
  Val r = evaluate(*b.e2);
  if (l.type.k != Kind::int_ || r.type.k != Kind::int_) unsupported("an operator on values that are not integers");
  // This depends on the order of the enumerators: the arithmetic operators must come before Blt,
  // the comparisons from it on.
  if (b.op >= binop::Blt) return comparison_value(b.op, l, r, hint);
  return arithmetic(b.op, l, r, hint);
}

Val Lowering::arithmetic(binop op, Val l, Val r, int hint) {
  auto out = [&](Op o, int a, int bb) {
    int d = dest(hint);
    emit_op(o, d, a, bb);
    return in_reg(d);
  };
  auto out_imm = [&](Op o, int a, int64_t k) {
    int d = dest(hint);
    emit_imm(o, d, a, k);
    return in_reg(d);
  };
  switch (op) {
    case binop::Badd:
      // A sum out of range is not folded: 2147483647 + 1 loads the left constant into a register
      // and becomes an ADDI of 1.
      if (l.is_const && r.is_const && in32(l.value + r.value)) return constant(l.value + r.value);
      if (r.is_const && r.value == 0) return l;
      if (l.is_const && l.value == 0) return r;
      if (r.is_const && fits16(r.value)) return out_imm(ADDI, reg_of(l), r.value);
      if (l.is_const && fits16(l.value)) return out_imm(ADDI, reg_of(r), l.value);
      return out(ADD, reg_of(l), reg_of(r));
    case binop::Bsub:
      if (l.is_const && r.is_const && in32(l.value - r.value)) return constant(l.value - r.value);
      if (r.is_const && r.value == 0) return l;
      // The negated constant is what must fit the immediate: `x - 5` becomes an ADDI of -5.
      if (r.is_const && fits16(-r.value)) return out_imm(ADDI, reg_of(l), -r.value);
      return out(SUB, reg_of(l), reg_of(r));
    case binop::Bmul:
      return product(l, r, hint);
    case binop::Bdiv:
    case binop::Bmod: {
      bool div = op == binop::Bdiv;
      // Both exclusions are left to run time: dividing by zero would be undefined here, and
      // INT32_MIN / -1 is 2147483648, out of range. C++ truncates toward zero as Go does, so -7 /
      // 2 folds to -3 and -7 % 2 to -1.
      if (l.is_const && r.is_const && r.value != 0 && !(l.value == INT32_MIN && r.value == -1))
        return constant(div ? l.value / r.value : l.value % r.value);
      if (r.is_const && r.value == 1) return div ? l : constant(0);
      return out(div ? DIV : MOD, reg_of(l), reg_of(r));
    }
    default:
      unsupported("an unknown arithmetic operator");
  }
}

// l * r: folded, by 0 or 1, a shift for a power of two.
Val Lowering::product(Val l, Val r, int hint) {
  // Unlike a sum, a product out of range is folded by wrapping: 65536 * 65536 is 2^32, whose low
  // 32 bits are 0.
  if (l.is_const && r.is_const) return constant(wrap32(l.value * r.value));
  // Multiplication commutes, so with the constant moved to the right the cases below need to test
  // one side.
  if (l.is_const) std::swap(l, r);
  int d;
  if (r.is_const) {
    if (r.value == 0) return constant(0);
    if (r.value == 1) return l;
    // A power of two shares no bit with its predecessor: 8 & 7 is 0, so x * 8 becomes a shift by
    // 3, while 6 & 5 is 4 and x * 6 stays a MUL. Negative values are excluded first.
    if (r.value > 0 && (r.value & (r.value - 1)) == 0) {
      int s = 0;
      while ((int64_t(1) << s) != r.value) s++;
      int a = reg_of(l);
      d = dest(hint);
      emit_imm(SLL, d, a, s);
      return in_reg(d);
    }
  }
  int a = reg_of(l), b = reg_of(r);
  d = dest(hint);
  emit_op(MUL, d, a, b);
  return in_reg(d);
}

}  // namespace Optimizer
