// The type checker. One `checker` object serves one run of `prog`: it builds
// the function and structure tables, examines the structures and then the
// functions in increasing order of their names, applies the rules on `main`
// and on the fmt import, and stops at the first error. It reads the tree and
// never changes it.
#include "typechecker.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "env.hpp"

namespace Typechecker {

namespace {

using namespace Kivast;

// The maps of the checker are keyed by views of the names in the tree, which
// outlives them.
template <class V>
using name_env = Env<V, std::string_view>;
using var_env = name_env<typ>;

// Byte-wise order and equality of names, as unsigned bytes; names are short,
// so a plain loop beats a library call.
bool name_less(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; i++)
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
  return a.size() < b.size();
}
bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (a[i] != b[i]) return false;
  return true;
}

// A set of names: open addressing over a power-of-two table, kept at most
// half full.
class name_set {
 public:
  void insert(std::string_view name) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    std::string_view& s = slots_[slot(name)];
    if (s.data()) return;
    s = name;
    count_++;
  }
  bool contains(std::string_view name) const { return !slots_.empty() && slots_[slot(name)].data(); }

 private:
  static size_t hash(std::string_view name) {
    size_t h = 14695981039346656037ull;  // FNV-1a
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
  }
  // The index of the slot of name, or of the free one where it would go.
  size_t slot(std::string_view name) const {
    size_t mask = slots_.size() - 1;
    for (size_t k = hash(name) & mask;; k = (k + 1) & mask)
      if (!slots_[k].data() || same_name(slots_[k], name)) return k;
  }
  void grow() {
    std::vector<std::string_view> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : 2 * old.size(), std::string_view());
    for (std::string_view s : old)
      if (s.data()) slots_[slot(s)] = s;
  }
  std::vector<std::string_view> slots_;  // an empty view (null data) is a free slot
  size_t count_ = 0;
};

// A map from names to values filled once and then only read: the pairs sorted
// by name in byte order, a later pair replacing an earlier one of its name.
template <class V>
class name_table {
 public:
  void add(std::string_view name, V value) { items_.emplace_back(name, value); }

  // Ends the filling: sorts, and keeps the last pair of every name.
  void seal() {
    std::stable_sort(items_.begin(), items_.end(),
                     [](const item& a, const item& b) { return name_less(a.first, b.first); });
    size_t kept = 0;
    for (size_t k = 0; k < items_.size(); k++)
      if (k + 1 == items_.size() || !same_name(items_[k + 1].first, items_[k].first)) items_[kept++] = items_[k];
    items_.resize(kept);
  }

  const V* find(std::string_view name) const {
    auto it = std::lower_bound(items_.begin(), items_.end(), name,
                               [](const item& a, std::string_view n) { return name_less(a.first, n); });
    return it != items_.end() && same_name(it->first, name) ? &it->second : nullptr;
  }
  bool contains(std::string_view name) const { return find(name) != nullptr; }

  // Calls f(name, value) in increasing order of names.
  template <class F>
  void iter(F f) const {
    for (const auto& [name, value] : items_) f(name, value);
  }

 private:
  using item = std::pair<std::string_view, V>;
  std::vector<item> items_;
};
using results_t = std::vector<typ>;
using fields_t = std::vector<binding>;

// The location used where no node is at hand: line 0, offset -1.
constexpr position dummy_pos{0, 0, -1};
constexpr location dummy_loc{dummy_pos, dummy_pos};

// The type of `nil`: a pointer to a structure named `_`.
const typ nil_type = Tptr{str_ref("_")};

[[noreturn]] void error(const location& loc, std::string msg) { throw Error{loc, std::move(msg)}; }

// Callers give the type they found first; the message names the wanted one first.
[[noreturn]] void type_error(const location& loc, const typ& found, const typ& expected) {
  error(loc, "expected " + typ_to_string(expected) + ", got " + typ_to_string(found));
}

[[noreturn]] void failure(const char* msg) { throw Failure{msg}; }

// "File \"%s\", line %d, characters %d-%d", the end column counted from the
// end position's own line start.
std::string string_of_location(const location& loc) {
  const position& s = loc.loc_start;
  const position& e = loc.loc_end;
  return std::string("File \"") + position::file_name() + "\", line " + std::to_string(s.line) + ", characters " +
         std::to_string(s.column()) + "-" + std::to_string(e.column());
}

// The env with the pairs added in order, `_` skipped.
var_env add_env(const std::vector<binding>& bindings, var_env env) {
  for (const auto& [id, t] : bindings)
    if (id.name != "_") env = std::move(env).add(id.name, t);
  return env;
}

var_env bind_all(const node_list<ident>& ids, const results_t& types, var_env env) {
  for (size_t k = 0; k < ids.size(); k++)
    if (ids[k].name != "_") env = std::move(env).add(ids[k].name, types[k]);
  return env;
}

const Ecall* as_call(const expr& e) { return std::get_if<Ecall>(&e.edesc); }

// The one expression of the list when it is a call.
const Ecall* single_call(const expr_list& l) { return l.size() == 1 ? as_call(*l[0]) : nullptr; }

bool is_nil(const expr& e) { return std::holds_alternative<Enil>(e.edesc); }

constexpr int64_t max_int = 2147483647;

// -2147483648 is written as unary minus over 2147483648, the one literal above
// the int range that is accepted.
bool is_min_int_operand(const expr& e) {
  const Eint* n = std::get_if<Eint>(&e.edesc);
  return n && n->value == max_int + 1;
}

class checker {
 public:
  const std::vector<decl>& prog(const program& p);

 private:
  name_table<const func_decl*> fun_env;
  name_table<const fields_t*> struct_env;
  name_table<const location*> declared_vars;  // locations of identifiers in the tree
  name_set used_vars;
  int64_t print_count = 0;
  std::string_view last_struct;            // the structure field_type found last
  const fields_t* last_fields = nullptr;  // and its fields

  // ---- tables, types, bookkeeping ----
  void build_tables(const std::vector<decl>& decls);
  void check_typ(const typ& t) const;
  void check_fields(const fields_t& fields) const;
  void declare_var(std::string_view name, const location& loc);
  void mark_as_used(std::string_view name) { used_vars.insert(name); }
  void warn_unused();
  const typ& field_type(std::string_view sname, const ident& f, const location& loc);

  // ---- expressions ----
  typ type_expr(const expr& e, const var_env& env);
  void check_expr(const expr& e, const typ& t, const var_env& env);
  const func_decl& check_call(const ident& f, const expr_list& args, const location& loc, const var_env& env);
  typ type_of(const Enil&, const expr&, const var_env&) { return nil_type; }
  typ type_of(const Eint& n, const expr& e, const var_env&);
  typ type_of(const Ebool&, const expr&, const var_env&) { return Tbool{}; }
  typ type_of(const Estring&, const expr&, const var_env&) { return Tstring{}; }
  typ type_of(const Eunop& u, const expr& e, const var_env& env);
  typ type_of(const Ebinop& b, const expr& e, const var_env& env);
  typ type_of(const Eident& x, const expr& e, const var_env& env);
  typ type_of(const Edot& d, const expr& e, const var_env& env);
  typ type_of(const Enew& n, const expr& e, const var_env& env);
  typ type_of(const Ecall& c, const expr& e, const var_env& env);
  typ type_of(const Eprint& p, const expr& e, const var_env& env);

  // ---- statements ----
  var_env check_seq(const instr_list& s, const results_t& results, var_env env);
  var_env check_instr(const instr& i, const results_t& results, var_env env);
  void check_lvalue(const expr& l, const typ& found, const location& loc, const var_env& env);
  void check_assign(const Iassign& a, const location& loc, const var_env& env);
  var_env check_var(const Ivar& v, const location& loc, const results_t& results, var_env env);
  var_env check_untyped_var(const Ivar& v, const location& loc, const results_t& results, var_env env);
  results_t initializer_types(const Ivar& v, const expr_list& values, const location& loc, const var_env& env);
  void check_return(const Ireturn& r, const location& loc, const results_t& results, const var_env& env);

  // ---- functions and prints ----
  void check_function(const func_decl& f);
  void check_main() const;
  void count_prints_expr(const expr& e);
  void count_prints_instr(const instr& i);
  void count_prints_seq(const instr_list& s);
};

// ---------------------------------------------------------------- tables

template <class... F>
struct overloaded : F... {
  using F::operator()...;
};
template <class... F>
overloaded(F...) -> overloaded<F...>;  // clang 14 does not deduce aggregates

void checker::build_tables(const std::vector<decl>& decls) {
  for (const decl& d : decls)
    std::visit(overloaded{
                   [this](const Dfunc& f) { fun_env.add(f.f.fname.name, &f.f); },
                   [this](const Dstruct& s) { struct_env.add(s.s.sname.name, &s.s.fields); },
               },
               d);
  fun_env.seal();
  struct_env.seal();
}

// Base types are always well formed; a pointer needs its structure declared.
void checker::check_typ(const typ& t) const {
  std::visit(overloaded{
                 [](const Tint&) {},
                 [](const Tbool&) {},
                 [](const Tstring&) {},
                 [this](const Tptr& p) {
                   if (!struct_env.contains(p.name)) error(dummy_loc, "unknown struct type " + p.name);
                 },
             },
             t);
}

// Names are tested for repetition before their type is examined.
void checker::check_fields(const fields_t& fields) const {
  name_env<bool> seen;
  for (const auto& [id, t] : fields) {
    if (seen.contains(id.name)) error(id.loc, "duplicate field name " + id.name);
    seen = std::move(seen).add(id.name, true);
    check_typ(t);
  }
}

void checker::declare_var(std::string_view name, const location& loc) {
  if (name != "_") declared_vars.add(name, &loc);
}

// Every name declared in the function and never read, in increasing order of
// names, at its last declaration.
void checker::warn_unused() {
  declared_vars.seal();
  declared_vars.iter([this](std::string_view name, const location* loc) {
    if (used_vars.contains(name)) return;
    std::string line = "Warning: " + string_of_location(*loc) + ": variable '";
    line.append(name).append("' declared but not used\n");
    std::fputs(line.c_str(), stderr);
  });
}

// The type of field f of structure sname; errors at loc. Field accesses come
// in runs on one structure, so the last structure found is kept at hand.
const typ& checker::field_type(std::string_view sname, const ident& f, const location& loc) {
  if (!last_fields || !same_name(sname, last_struct)) {
    const fields_t* const* found = struct_env.find(sname);
    if (!found) error(loc, std::string("unknown struct type ").append(sname));
    last_struct = sname;
    last_fields = *found;
  }
  for (const auto& [id, t] : *last_fields)
    if (same_name(id.name, f.name)) return t;
  error(loc, "unknown field " + f.name);
}

// ---------------------------------------------------------------- expressions

typ checker::type_expr(const expr& e, const var_env& env) {
  return std::visit([&](const auto& d) { return type_of(d, e, env); }, e.edesc);
}

void checker::check_expr(const expr& e, const typ& t, const var_env& env) {
  if (is_nil(e)) failure("case not implemented in check");
  typ found = type_expr(e, env);
  if (found != t) type_error(e.eloc, found, t);
}

// The callee is looked up, then the count compared, then each argument checked.
const func_decl& checker::check_call(const ident& f, const expr_list& args, const location& loc,
                                     const var_env& env) {
  const func_decl* const* callee = fun_env.find(f.name);
  if (!callee) error(loc, "unknown function " + f.name);
  const func_decl& fd = **callee;
  if (fd.params.size() != args.size()) error(loc, "wrong number of arguments");
  for (size_t k = 0; k < args.size(); k++) check_expr(*args[k], fd.params[k].second, env);
  return fd;
}

typ checker::type_of(const Eint& n, const expr& e, const var_env&) {
  if (n.value > max_int) error(e.eloc, "constant " + std::to_string(n.value) + " overflows int");
  return Tint{};
}

typ checker::type_of(const Eunop& u, const expr& e, const var_env& env) {
  typ want;
  switch (u.op) {
    case unop::Uneg:
      if (is_min_int_operand(*u.e)) return Tint{};
      want = Tint{};
      break;
    case unop::Unot:
      want = Tbool{};
      break;
  }
  typ t = type_expr(*u.e, env);
  if (t != want) type_error(e.eloc, t, want);
  return want;
}

// Both operands are typed, left first, before either is compared.
typ checker::type_of(const Ebinop& b, const expr& e, const var_env& env) {
  typ operand = Tint{}, result = Tint{};
  switch (b.op) {
    case binop::Badd: case binop::Bsub: case binop::Bmul: case binop::Bdiv: case binop::Bmod:
      break;
    case binop::Blt: case binop::Ble: case binop::Bgt: case binop::Bge: case binop::Beq: case binop::Bneq:
      result = Tbool{};
      break;
    case binop::Band: case binop::Bor:
      operand = result = Tbool{};
      break;
  }
  typ t1 = type_expr(*b.e1, env);
  typ t2 = type_expr(*b.e2, env);
  if (t1 != operand) type_error(e.eloc, t1, operand);
  if (t2 != operand) type_error(e.eloc, t2, operand);
  return result;
}

typ checker::type_of(const Eident& x, const expr& e, const var_env& env) {
  mark_as_used(x.id.name);
  const typ* t = env.find(x.id.name);
  if (!t) error(e.eloc, "unknown variable " + x.id.name);
  return *t;
}

typ checker::type_of(const Edot& d, const expr& e, const var_env& env) {
  typ t = type_expr(*d.e, env);
  const Tptr* p = std::get_if<Tptr>(&t);
  if (!p) error(e.eloc, "dot applied to non-struct");
  return field_type(p->name, d.field, e.eloc);
}

typ checker::type_of(const Enew& n, const expr& e, const var_env&) {
  if (!struct_env.contains(n.sname)) error(e.eloc, "unknown struct " + n.sname);
  return Tptr{n.sname};
}

// A call without results has type int where its value is taken.
typ checker::type_of(const Ecall& c, const expr& e, const var_env& env) {
  const func_decl& fd = check_call(c.f, c.args, e.eloc, env);
  if (fd.results.size() > 1) failure("multiple return types not supported");
  return fd.results.empty() ? typ{Tint{}} : fd.results[0];
}

// A lone call argument may have any number of results; other arguments are
// typed one by one, any type accepted.
typ checker::type_of(const Eprint& p, const expr&, const var_env& env) {
  if (const Ecall* c = single_call(p.args)) {
    check_call(c->f, c->args, p.args[0]->eloc, env);
    return Tint{};
  }
  for (expr_ptr a : p.args) type_expr(*a, env);
  return Tint{};
}

// ---------------------------------------------------------------- statements

var_env checker::check_seq(const instr_list& s, const results_t& results, var_env env) {
  for (instr_ptr i : s) env = check_instr(*i, results, std::move(env));
  return env;
}

// Every form but Ivar hands env back; a nested list starts from a copy of it.
var_env checker::check_instr(const instr& i, const results_t& results, var_env env) {
  const location& loc = i.iloc;
  struct visitor {
    checker& c;
    const location& loc;
    const results_t& results;
    var_env& env;
    var_env operator()(const Iassign& a) const {
      c.check_assign(a, loc, env);
      return std::move(env);
    }
    var_env operator()(const Iincr& x) const {
      c.check_expr(*x.e, Tint{}, env);
      return std::move(env);
    }
    var_env operator()(const Idecr& x) const {
      c.check_expr(*x.e, Tint{}, env);
      return std::move(env);
    }
    var_env operator()(const Iif& x) const {
      c.check_expr(*x.cond, Tbool{}, env);
      c.check_seq(x.then_, results, env);
      c.check_seq(x.else_, results, env);
      return std::move(env);
    }
    var_env operator()(const Ifor& x) const {
      c.check_expr(*x.cond, Tbool{}, env);
      c.check_seq(x.body, results, env);
      return std::move(env);
    }
    var_env operator()(const Iblock& x) const {
      c.check_seq(x.body, results, env);
      return std::move(env);
    }
    var_env operator()(const Ivar& v) const { return c.check_var(v, loc, results, std::move(env)); }
    var_env operator()(const Ireturn& r) const {
      c.check_return(r, loc, results, env);
      return std::move(env);
    }
    var_env operator()(const Iexpr& x) const {
      if (const Ecall* call = as_call(*x.e))
        c.check_call(call->f, call->args, x.e->eloc, env);
      else
        c.type_expr(*x.e, env);
      return std::move(env);
    }
  };
  return std::visit(visitor{*this, loc, results, env}, i.idesc);
}

// The left side l receives a value of type `found`. Errors of an identifier
// and "invalid lvalue" go to loc; those of a field access to l itself.
void checker::check_lvalue(const expr& l, const typ& found, const location& loc, const var_env& env) {
  if (const Eident* x = std::get_if<Eident>(&l.edesc)) {
    const typ* t = env.find(x->id.name);
    if (!t) error(loc, "unknown variable " + x->id.name);
    if (*t != found) type_error(loc, found, *t);
  } else if (const Edot* d = std::get_if<Edot>(&l.edesc)) {
    typ base = type_expr(*d->e, env);
    const Tptr* p = std::get_if<Tptr>(&base);
    if (!p) error(l.eloc, "dot applied to non-struct in assignment");
    const typ& ft = field_type(p->name, d->field, l.eloc);
    if (ft != found) type_error(l.eloc, found, ft);
  } else {
    error(loc, "invalid lvalue");
  }
}

// Call form (one call on the right): every left side against the callee's
// results, errors at the left side. Plain form: pair by pair, right side first.
void checker::check_assign(const Iassign& a, const location& loc, const var_env& env) {
  if (const Ecall* c = single_call(a.rhs)) {
    const func_decl& fd = check_call(c->f, c->args, a.rhs[0]->eloc, env);
    if (fd.results.size() != a.lhs.size()) error(loc, "wrong number of values in assignment");
    for (size_t k = 0; k < a.lhs.size(); k++) check_lvalue(*a.lhs[k], fd.results[k], a.lhs[k]->eloc, env);
    return;
  }
  if (a.rhs.size() != a.lhs.size()) error(loc, "wrong number of values in assignment");
  for (size_t k = 0; k < a.lhs.size(); k++) check_lvalue(*a.lhs[k], type_expr(*a.rhs[k], env), loc, env);
}

// Every name is declared first. With a written type the names are bound
// before the initialising assignment is examined.
var_env checker::check_var(const Ivar& v, const location& loc, const results_t& results, var_env env) {
  for (const ident& id : v.ids) declare_var(id.name, id.loc);
  if (!v.ty) return check_untyped_var(v, loc, results, std::move(env));
  check_typ(*v.ty);
  var_env inner = std::move(env);
  for (const ident& id : v.ids)
    if (id.name != "_") inner = std::move(inner).add(id.name, *v.ty);
  check_seq(v.init, results, inner);
  return inner;
}

// Without a type the values are typed in the environment before the statement.
var_env checker::check_untyped_var(const Ivar& v, const location& loc, const results_t& results, var_env env) {
  const Iassign* first = v.init.empty() ? nullptr : std::get_if<Iassign>(&v.init[0]->idesc);
  if (!first) error(loc, "variable declaration without type requires initialization");
  results_t types = initializer_types(v, first->rhs, loc, env);
  var_env inner = bind_all(v.ids, types, std::move(env));
  var_env rest = inner;  // the parser puts nothing after the assignment
  for (size_t k = 1; k < v.init.size(); k++) rest = check_instr(*v.init[k], results, rest);
  return inner;
}

results_t checker::initializer_types(const Ivar& v, const expr_list& values, const location& loc,
                                     const var_env& env) {
  if (const Ecall* c = single_call(values)) {
    const func_decl& fd = check_call(c->f, c->args, values[0]->eloc, env);
    if (fd.results.size() != v.ids.size()) error(loc, "wrong number of initializers");
    return fd.results;
  }
  if (values.size() != v.ids.size()) error(loc, "wrong number of initializers");
  results_t types;
  for (expr_ptr e : values) {
    if (is_nil(*e)) error(e->eloc, "cannot use nil without explicit type");
    types.push_back(type_expr(*e, env));
  }
  return types;
}

void checker::check_return(const Ireturn& r, const location& loc, const results_t& results, const var_env& env) {
  if (const Ecall* c = single_call(r.values)) {
    const expr& call = *r.values[0];
    const func_decl& fd = check_call(c->f, c->args, call.eloc, env);
    if (fd.results.size() != results.size()) error(loc, "wrong number of return values");
    for (size_t k = 0; k < results.size(); k++)
      if (fd.results[k] != results[k]) type_error(call.eloc, fd.results[k], results[k]);
    return;
  }
  if (r.values.size() != results.size()) error(loc, "wrong number of return values");
  for (size_t k = 0; k < results.size(); k++) check_expr(*r.values[k], results[k], env);
}

// ---------------------------------------------------------------- functions

void checker::check_function(const func_decl& f) {
  declared_vars = {};
  used_vars = {};
  for (const auto& [id, t] : f.params) declare_var(id.name, id.loc);
  check_seq(f.body, f.results, add_env(f.params, var_env{}));
  warn_unused();
}

void checker::check_main() const {
  const func_decl* const* m = fun_env.find("main");
  if (!m) error(dummy_loc, "missing main function");
  if (!(*m)->params.empty()) error((*m)->fname.loc, "main function must have no parameters");
  if (!(*m)->results.empty()) error((*m)->fname.loc, "main function must have no return type");
}

// A print's own arguments are not visited.
void checker::count_prints_expr(const expr& e) {
  struct visitor {
    checker& c;
    void operator()(const Enil&) const {}
    void operator()(const Eint&) const {}
    void operator()(const Ebool&) const {}
    void operator()(const Estring&) const {}
    void operator()(const Eunop& u) const { c.count_prints_expr(*u.e); }
    void operator()(const Ebinop& b) const {
      c.count_prints_expr(*b.e1);
      c.count_prints_expr(*b.e2);
    }
    void operator()(const Eident&) const {}
    void operator()(const Edot& d) const { c.count_prints_expr(*d.e); }
    void operator()(const Enew&) const {}
    void operator()(const Ecall& call) const {
      for (expr_ptr a : call.args) c.count_prints_expr(*a);
    }
    void operator()(const Eprint&) const { c.print_count++; }
  };
  std::visit(visitor{*this}, e.edesc);
}

void checker::count_prints_instr(const instr& i) {
  struct visitor {
    checker& c;
    void list(const expr_list& l) const {
      for (expr_ptr e : l) c.count_prints_expr(*e);
    }
    void operator()(const Iassign& a) const {
      list(a.lhs);
      list(a.rhs);
    }
    void operator()(const Iincr& x) const { c.count_prints_expr(*x.e); }
    void operator()(const Idecr& x) const { c.count_prints_expr(*x.e); }
    void operator()(const Iif& x) const {
      c.count_prints_expr(*x.cond);
      c.count_prints_seq(x.then_);
      c.count_prints_seq(x.else_);
    }
    void operator()(const Ifor& x) const {
      c.count_prints_expr(*x.cond);
      c.count_prints_seq(x.body);
    }
    void operator()(const Iblock& x) const { c.count_prints_seq(x.body); }
    void operator()(const Ivar& v) const { c.count_prints_seq(v.init); }
    void operator()(const Ireturn& r) const { list(r.values); }
    void operator()(const Iexpr& x) const { c.count_prints_expr(*x.e); }
  };
  std::visit(visitor{*this}, i.idesc);
}

// Only whether the count is zero matters, so the walk stops at the first print.
void checker::count_prints_seq(const instr_list& s) {
  for (instr_ptr i : s) {
    if (print_count > 0) return;
    count_prints_instr(*i);
  }
}

// Tables; structures by name; functions by name; main; the fmt rule. The
// prints of a body are counted right after it is checked, while it is still
// in the cache: the count is read only after the main check, and every
// function of fun_env is checked exactly once, so this is the count of a walk
// made after that check.
const std::vector<decl>& checker::prog(const program& p) {
  build_tables(p.decls);
  struct_env.iter([this](std::string_view, const fields_t* fields) { check_fields(*fields); });
  print_count = 0;
  fun_env.iter([this](std::string_view, const func_decl* f) {
    check_function(*f);
    count_prints_seq(f->body);
  });
  check_main();
  if (p.imports_fmt && print_count == 0)
    error(dummy_loc, "import \"fmt\" declared but fmt.Print is never used");
  if (!p.imports_fmt && print_count > 0) error(dummy_loc, "fmt.Print used but import \"fmt\" not declared");
  return p.decls;
}

}  // namespace

const std::vector<Kivast::decl>& prog(const Kivast::program& p) {
  checker c;
  return c.prog(p);
}

}  // namespace Typechecker
