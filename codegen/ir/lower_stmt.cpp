// Lowering: statements (see lower.hpp).
#include <unordered_set>
#include <variant>

#include "../../support/overloaded.hpp"
#include "lower.hpp"

namespace Optimizer {

using namespace Kivast;
using Layout::field_offset;
using Layout::of_typ;
using Support::overloaded;

// (The names a block declares are told apart by the resolver: nothing to
// undo at its end.)
void Lowering::block(const instr_list& l) {
  for (const instr* i : l) {
    if (!i) unsupported("a missing statement");
    statement(*i);
  }
}

void Lowering::statement(const instr& i) {
  guard_.check();
  std::visit(overloaded{[this](const Iassign& a) { assign(a); }, [this](const Iincr& x) { step(*x.e, 1); },
                        [this](const Idecr& x) { step(*x.e, -1); }, [this](const Iif& x) { if_stmt(x); },
                        [this](const Ifor& x) { for_stmt(x); }, [this](const Iblock& x) { block(x.body); },
                        [this, &i](const Ivar& v) {
                          // `var x, y = a, b` (not `x, y := a, b`): Go gives the
                          // names their values one after the other
                          var_decl(i, v, !v.ids.empty() && i.iloc.loc_start < v.ids[0].loc.loc_start);
                        },
                        [this](const Ireturn& r) { return_stmt(r); }, [this](const Iexpr& x) { expr_stmt(x); }},
             i.idesc);
}

void Lowering::if_stmt(const Iif& x) {
  int lelse = new_label();
  jump_if(*x.cond, false, lelse);
  block(x.then_);
  if (x.else_.empty()) {
    place_label(lelse);
    return;
  }
  int lend = new_label();
  jump(lend);
  place_label(lelse);
  block(x.else_);
  place_label(lend);
}

// The condition at the bottom: one branch per iteration.
void Lowering::for_stmt(const Ifor& x) {
  int lbody = new_label(), lcond = new_label();
  jump(lcond);
  place_label(lbody);
  block(x.body);
  place_label(lcond);
  jump_if(*x.cond, true, lbody);
}

void Lowering::expr_stmt(const Iexpr& x) {
  calls_first(*x.e);
  if (!std::holds_alternative<Ecall>(x.e->edesc) && !std::holds_alternative<Eprint>(x.e->edesc)) evaluate(*x.e);
}

Lowering::Target Lowering::target_of(const expr& e) {
  Target t;
  if (std::holds_alternative<Eident>(e.edesc)) {
    t.var = &lookup(e);
    t.type = t.var->type;
    return t;
  }
  if (const auto* d = std::get_if<Edot>(&e.edesc)) {
    t.base = d->e;
    return t;
  }
  unsupported("an assignment to other than a name or a field");
}

// Reads the base of a field target (its calls made already).
void Lowering::read_base(Target& t, const expr& e) {
  if (!t.base) return;
  t.base_value = evaluate(*t.base);
  const Layout::field_info& f = decls_.field(t.base_value.type, std::get<Edot>(e.edesc).field.name);
  t.field_offset = f.offset;
  t.type = f.ty;
  t.base_value = in_reg(reg_of(t.base_value), t.base_value.type);
}

void Lowering::store(const Target& t, const Val& v) {
  if (!(v.type == t.type)) unsupported("an assignment of a value of the wrong type");
  if (t.var)
    move_to(t.var->reg, v);
  else
    emit(Instr{SW, 0, -1, t.base_value.reg, reg_of(v), t.field_offset});
}

// The call of rhs when it is the one call of a function of other than one
// result (its results assigned one to each target).
const Ecall* Lowering::multi_result_call(const expr_list& rhs) const {
  if (rhs.size() == 1)
    if (const auto* c = std::get_if<Ecall>(&rhs[0]->edesc); c && decls_.function(c->f.name).results.size() != 1)
      return c;
  return nullptr;
}

void Lowering::assign(const Iassign& a) {
  size_t n = a.lhs.size();
  if (n == 0) unsupported("an assignment without a target");
  std::vector<Target> ts;
  for (const expr* e : a.lhs) ts.push_back(target_of(*e));
  if (const Ecall* multi = multi_result_call(a.rhs)) return assign_multi_call(ts, a, *multi);
  if (a.rhs.size() != n) unsupported("an assignment of the wrong number of values");
  if (n == 1) return assign_one(ts[0], a);
  assign_parallel(ts, a);
}

// a, b = f()
void Lowering::assign_multi_call(std::vector<Target>& ts, const Iassign& a, const Ecall& c) {
  size_t n = ts.size();
  for (const Target& t : ts)
    if (t.base) calls_first(*t.base);
  std::vector<Val> vs = call(c);
  if (vs.size() != n) unsupported("an assignment of the wrong number of results");
  for (size_t k = 0; k < n; k++) read_base(ts[k], *a.lhs[k]);
  copy_overwritten_bases(ts);
  for (size_t k = 0; k < n; k++) store(ts[k], vs[k]);
}

// x = e: the value computed into the variable's register where it can be.
void Lowering::assign_one(Target& t, const Iassign& a) {
  if (t.base) calls_first(*t.base);
  if (t.var && std::holds_alternative<Ecall>(a.rhs[0]->edesc)) result_hint_ = t.var->reg;
  calls_first(*a.rhs[0]);
  result_hint_ = -1;
  read_base(t, *a.lhs[0]);
  Val v = evaluate(*a.rhs[0], t.var ? t.var->reg : -1);
  store(t, v);
}

// a, b = x, y: every value read before any store.
void Lowering::assign_parallel(std::vector<Target>& ts, const Iassign& a) {
  size_t n = ts.size();
  for (const Target& t : ts)
    if (t.base) calls_first(*t.base);
  for (const expr* e : a.rhs) calls_first(*e);
  for (size_t k = 0; k < n; k++) read_base(ts[k], *a.lhs[k]);
  std::unordered_set<int> assigned;  // the registers of the variables assigned
  for (const Target& t : ts)
    if (t.var) assigned.insert(t.var->reg);
  std::vector<Val> vs;
  for (const expr* e : a.rhs) {
    Val v = evaluate(*e);
    // a value still in a variable that a target assigns is copied first
    if (v.reg >= 0 && assigned.count(v.reg)) v.reg = copy_of(v.reg);
    vs.push_back(v);
  }
  copy_overwritten_bases(ts);
  for (size_t k = 0; k < n; k++) store(ts[k], vs[k]);
}

// A base still in a variable that an earlier target assigns is copied
// (the bases are read before any store).
void Lowering::copy_overwritten_bases(std::vector<Target>& ts) {
  std::unordered_set<int> earlier;  // the registers of the variables of earlier targets
  for (Target& t : ts) {
    if (t.base && earlier.count(t.base_value.reg)) t.base_value.reg = copy_of(t.base_value.reg);
    if (t.var) earlier.insert(t.var->reg);
  }
}

// x++ and x-- (delta 1 or -1), of a variable or a field.
void Lowering::step(const expr& e, int64_t delta) {
  if (std::holds_alternative<Eident>(e.edesc)) {
    const Var& v = lookup(e);
    if (v.type.k != Kind::int_) unsupported("++ or -- of a variable that is not an integer");
    emit_imm(ADDI, v.reg, v.reg, delta);
    return;
  }
  const auto* d = std::get_if<Edot>(&e.edesc);
  if (!d) unsupported("++ or -- of other than a name or a field");
  calls_first(*d->e);
  Val base = evaluate(*d->e);
  const Layout::field_info& f = decls_.field(base.type, d->field.name);
  if (f.ty.k != Kind::int_) unsupported("++ or -- of a field that is not an integer");
  int b = reg_of(base), t = new_vreg();
  emit_imm(LW, t, b, f.offset);
  emit_imm(ADDI, t, t, delta);
  emit(Instr{SW, 0, -1, b, t, f.offset});
}

// `var` with a type, or `:=`; one_by_one: the values given one after the
// other (see statement).
void Lowering::var_decl(const instr& i, const Ivar& v, bool one_by_one) {
  const Iassign* init = nullptr;
  if (!v.init.empty()) {
    if (v.init.size() != 1 || !v.init[0]) unsupported("a declaration of an unknown form");
    init = std::get_if<Iassign>(&v.init[0]->idesc);
    if (!init) unsupported("a declaration of an unknown form");
  }
  if (v.ty) return var_typed(i, v, init, one_by_one);
  if (!init) unsupported("a declaration without a type or a value");
  var_short(i, v, *init, one_by_one);
}

// The declaration of the first name that i declares.
uint32_t Lowering::first_declared(const instr& i) const {
  const uint32_t* d = names_->first_declared(i);
  if (!d) unsupported("a declaration the names do not list");
  return *d;
}

// var x, y T (= a, b): the names get T's zero, then the values.
void Lowering::var_typed(const instr& i, const Ivar& v, const Iassign* init, bool one_by_one) {
  uint32_t first = v.ids.empty() ? 0 : first_declared(i);
  for (uint32_t k = 0; k < v.ids.size(); k++) {
    Type t = names_->variables()[first + k].ty;
    if (t.k == Kind::ptr) decls_.struct_of(t.sname);
    int r = new_vreg();
    move_to(r, zero_value(t));
    bind(first + k, Var{r, t});
  }
  if (!init) return;
  if (one_by_one && init->lhs.size() == init->rhs.size()) {
    for (size_t k = 0; k < init->lhs.size(); k++) {
      Target target = target_of(*init->lhs[k]);
      if (!target.var) unsupported("a declaration of a field");
      calls_first(*init->rhs[k]);
      store(target, evaluate(*init->rhs[k], target.var->reg));
    }
    return;
  }
  assign(*init);
}

// x, y := a, b (or var x, y = a, b): each name a new register with its value.
void Lowering::var_short(const instr& i, const Ivar& v, const Iassign& init, bool one_by_one) {
  size_t n = v.ids.size();
  uint32_t first = n == 0 ? 0 : first_declared(i);
  if (init.lhs.size() != n) unsupported("a declaration of the wrong number of names");
  for (size_t k = 0; k < n; k++) {
    const auto* x = std::get_if<Eident>(&init.lhs[k]->edesc);
    if (!x || x->id.name != v.ids[k].name) unsupported("a declaration of an unknown form");
  }
  std::vector<Val> vs;
  if (const Ecall* multi = multi_result_call(init.rhs)) {
    vs = call(*multi);
  } else {
    if (init.rhs.size() != n) unsupported("a declaration of the wrong number of values");
    int r1 = n == 1 ? new_vreg() : -1;
    if (n == 1 && std::holds_alternative<Ecall>(init.rhs[0]->edesc)) result_hint_ = r1;
    for (const expr* e : init.rhs)
      if (!one_by_one || n == 1) calls_first(*e);
    result_hint_ = -1;
    if (n == 1) {
      Val x = evaluate(*init.rhs[0], r1);
      if (x.type.k == Kind::none || x.type.k == Kind::nil) unsupported("a variable of no type");
      move_to(r1, x);
      bind(first, Var{r1, x.type});
      return;
    }
    if (one_by_one) {
      // each value made whole before the next one's calls
      for (const expr* e : init.rhs) {
        calls_first(*e);
        vs.push_back(evaluate(*e));
      }
    } else {
      for (const expr* e : init.rhs) vs.push_back(evaluate(*e));
    }
  }
  if (vs.size() != n) unsupported("a declaration of the wrong number of results");
  std::vector<Var> made;
  for (size_t k = 0; k < n; k++) {
    if (vs[k].type.k == Kind::none || vs[k].type.k == Kind::nil) unsupported("a variable of no type");
    int r = new_vreg();
    move_to(r, vs[k]);
    made.push_back(Var{r, vs[k].type});
  }
  for (size_t k = 0; k < n; k++) bind(first + uint32_t(k), made[k]);
}

void Lowering::emit_return(std::vector<Val> vs) {
  CallRecord rec;
  rec.args = std::move(vs);
  fn_.call_records.push_back(std::move(rec));
  emit(Instr{RET, 0, -1, -1, -1, 0, int(fn_.call_records.size() - 1)});
}

void Lowering::return_stmt(const Ireturn& r) {
  size_t m = result_types_.size();
  std::vector<Val> vs;
  const Ecall* multi = nullptr;
  if (r.values.size() == 1 && m != 1)
    if (const auto* c = std::get_if<Ecall>(&r.values[0]->edesc)) multi = c;
  if (multi) {
    vs = call(*multi);
  } else {
    if (r.values.size() != m) unsupported("a return of the wrong number of values");
    for (const expr* e : r.values) calls_first(*e);
    for (const expr* e : r.values) vs.push_back(evaluate(*e, inlining_ && m == 1 ? inlining_->results[0] : -1));
  }
  if (vs.size() != m) unsupported("a return of the wrong number of values");
  for (size_t k = 0; k < m; k++)
    if (!(vs[k].type == result_types_[k])) unsupported("a return of a value of the wrong type");
  if (inlining_) return return_inline(vs);
  emit_return(std::move(vs));
}

// A return of an inlined body: the results set, then a jump to its end.
void Lowering::return_inline(const std::vector<Val>& vs) {
  size_t m = vs.size();
  if (m == 1) {
    move_to(inlining_->results[0], vs[0]);
    jump(inlining_->end_label);
    return;
  }
  // the results are set together: a value may be in another result's register
  std::vector<Val> copies;
  for (size_t k = 0; k < m; k++) {
    Val v = vs[k];
    if (m > 1 && v.reg >= 0) v.reg = copy_of(v.reg);
    copies.push_back(v);
  }
  for (size_t k = 0; k < m; k++) move_to(inlining_->results[k], copies[k]);
  jump(inlining_->end_label);
}

}  // namespace Optimizer
