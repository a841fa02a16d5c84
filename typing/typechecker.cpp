// The type checker. `prog` builds the function and structure tables,
// examines the structures and then the functions in increasing order of
// their names, applies the rules on `main` and on the fmt import, and stops
// at the first error. It reads the tree and never changes it.
//
// The function bodies are independent of each other once the tables are
// built, so a large program's bodies are checked on worker threads, in
// contiguous runs of the name order; the outcome of each run (its warnings,
// whether its bodies print, the exception that stopped it) is then taken in
// that order, which gives exactly the warnings and the first error of a
// check made on one thread.
#include "typechecker.hpp"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "../frontend/workers.hpp"
#include "env.hpp"

namespace Typechecker {

namespace {

using namespace Kivast;

using results_t = node_list<typ>;
using fields_t = node_list<binding>;

// The location used where no node is at hand: line 0, offset -1.
constexpr location dummy_loc{-1, -1};  // the dummy position: line 0, offset -1

// The type of `nil`: a pointer to a structure named `_`.
const typ nil_type = Tptr{str_ref("_")};

[[noreturn, gnu::noinline, gnu::cold]] void error(const location& loc, std::string msg) { throw Error{loc, std::move(msg)}; }

// Callers give the type they found first; the message names the wanted one first.
[[noreturn, gnu::noinline, gnu::cold]] void type_error(const location& loc, const typ& found, const typ& expected) {
  error(loc, "expected " + typ_to_string(expected) + ", got " + typ_to_string(found));
}

[[noreturn]] void failure(const char* msg) { throw Failure{msg}; }

// A type found where int (kind 0) or bool (kind 1) is wanted.
[[noreturn, gnu::noinline, gnu::cold]] void kind_error(const location& loc, const typ& found, size_t kind) {
  type_error(loc, found, kind ? typ{Tbool{}} : typ{Tint{}});
}

// Equality of types, inline: the kinds, and the names of two pointer types.
bool same_type(const typ& a, const typ& b) {
  if (a.index() != b.index()) return false;
  const Tptr* p = std::get_if<Tptr>(&a);
  return !p || same_name(p->name, std::get_if<Tptr>(&b)->name);
}

// "File \"%s\", line %d, characters %d-%d", the end column counted from the
// end position's own line start.
std::string string_of_location(const line_map& lines, const location& loc) {
  position s = lines.at(loc.loc_start);
  position e = lines.at(loc.loc_end);
  return std::string("File \"") + position::file_name() + "\", line " + std::to_string(s.line) + ", characters " +
         std::to_string(s.column()) + "-" + std::to_string(e.column());
}

bool is_blank(std::string_view name) { return name.size() == 1 && name[0] == '_'; }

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

template <class... F>
struct overloaded : F... {
  using F::operator()...;
};
template <class... F>
overloaded(F...) -> overloaded<F...>;  // clang 14 does not deduce aggregates

// Whether a print call occurs in e outside the arguments of a print (the
// rule on the fmt import asks only whether one occurs at all).
bool has_print(const expr& e) {
  return std::visit(overloaded{
                        [](const Eunop& u) { return has_print(*u.e); },
                        [](const Ebinop& b) { return has_print(*b.e1) || has_print(*b.e2); },
                        [](const Edot& d) { return has_print(*d.e); },
                        [](const Ecall& c) {
                          return std::any_of(c.args.begin(), c.args.end(), [](expr_ptr a) { return has_print(*a); });
                        },
                        [](const Eprint&) { return true; },
                        [](const auto&) { return false; },
                    },
                    e.edesc);
}

// ---------------------------------------------------------------- tables

// The program's functions and structures, built once and then only read (by
// every worker thread at once).
struct tables {
  name_map<const func_decl*> funs;  // the last declaration of each name, by name
  name_map<const fields_t*> structs;
  const line_map& lines;  // of the source, for the warnings

  // Built on n threads when n > 1.
  tables(const std::vector<decl>& decls, const line_map& l, unsigned n) : lines(l) {
    if (n > 1 && decls.size() >= 2 * size_t(n))
      build_in_parts(decls, n);
    else
      build(decls);
  }

 private:
  void build(const std::vector<decl>& decls) {
    size_t nfuns = std::count_if(decls.begin(), decls.end(), [](const decl& d) { return d.index() == 0; });
    funs.reserve(nfuns);
    structs.reserve(decls.size() - nfuns);
    for (const decl& d : decls)
      std::visit(overloaded{
                     [this](const Dfunc& f) { funs.insert(f.f.fname.name, &f.f); },
                     [this](const Dstruct& s) { structs.insert(s.s.sname.name, &s.s.fields); },
                 },
                 d);
    funs.sort_by_name();
    structs.sort_by_name();
  }

  // An entry with the position of its declaration, which decides between two
  // of one name (the later one is kept).
  template <class V>
  struct item {
    typename name_map<V>::entry e;
    size_t pos;
  };
  template <class V>
  static bool item_less(const item<V>& a, const item<V>& b) {
    if (name_map<V>::entry_less(a.e, b.e)) return true;
    if (name_map<V>::entry_less(b.e, a.e)) return false;
    return a.pos < b.pos;
  }
  struct run {
    std::vector<item<const func_decl*>> funs;
    std::vector<item<const fields_t*>> structs;
  };

  // The entries of decls[from, to), each kind sorted by name and position.
  static void collect(const std::vector<decl>& decls, size_t from, size_t to, run& r) {
    for (size_t k = from; k < to; k++)
      std::visit(overloaded{
                     [&](const Dfunc& f) {
                       r.funs.push_back({{name_prefix(f.f.fname.name), f.f.fname.name, &f.f}, k});
                     },
                     [&](const Dstruct& s) {
                       r.structs.push_back({{name_prefix(s.s.sname.name), s.s.sname.name, &s.s.fields}, k});
                     },
                 },
                 decls[k]);
    std::sort(r.funs.begin(), r.funs.end(), item_less<const func_decl*>);
    std::sort(r.structs.begin(), r.structs.end(), item_less<const fields_t*>);
  }

  // The sorted runs merged pairwise, then the last item of each name.
  template <class V>
  static std::vector<typename name_map<V>::entry> merge(std::vector<std::vector<item<V>>> runs) {
    while (runs.size() > 1) {
      std::vector<std::vector<item<V>>> next;
      for (size_t i = 0; i + 1 < runs.size(); i += 2) {
        std::vector<item<V>> m(runs[i].size() + runs[i + 1].size());
        std::merge(runs[i].begin(), runs[i].end(), runs[i + 1].begin(), runs[i + 1].end(), m.begin(), item_less<V>);
        next.push_back(std::move(m));
      }
      if (runs.size() % 2) next.push_back(std::move(runs.back()));
      runs = std::move(next);
    }
    std::vector<typename name_map<V>::entry> out;
    if (runs.empty()) return out;
    const std::vector<item<V>>& all = runs[0];
    out.reserve(all.size());
    for (size_t k = 0; k < all.size(); k++)
      if (k + 1 == all.size() || !same_name(all[k].e.name, all[k + 1].e.name)) out.push_back(all[k].e);
    return out;
  }

  // Each thread sorts the declarations of one range; the runs are merged here.
  void build_in_parts(const std::vector<decl>& decls, unsigned n) {
    std::vector<run> runs(n);
    Workers::run(n, [&](unsigned i) { collect(decls, decls.size() * i / n, decls.size() * (i + 1) / n, runs[i]); });
    std::vector<std::vector<item<const func_decl*>>> fs;
    std::vector<std::vector<item<const fields_t*>>> ss;
    for (run& r : runs) {
      fs.push_back(std::move(r.funs));
      ss.push_back(std::move(r.structs));
    }
    funs.assign_sorted(merge(std::move(fs)));
    structs.assign_sorted(merge(std::move(ss)));
  }

 public:
  // The function examined k-th.
  const func_decl& fun(size_t k) const { return *funs.entries()[k].value; }

  // Base types are always well formed; a pointer needs its structure declared.
  void check_typ(const typ& t) const {
    if (const Tptr* p = std::get_if<Tptr>(&t))
      if (!structs.contains(p->name)) error(dummy_loc, "unknown struct type " + p->name);
  }
};

// Raised by a worker's checker whose stack is nearly used up: the body is
// then checked again on the calling thread, whose stack is the one the
// parser measured the nesting against.
struct too_deep {};

intptr_t frame_address() { return reinterpret_cast<intptr_t>(__builtin_frame_address(0)); }

// The lowest frame address the checker may reach on this thread, keeping a
// margin for the error paths; when the stack cannot be read, a limit that
// every frame is below.
intptr_t stack_limit() {
  pthread_attr_t attr;
  intptr_t limit = INTPTR_MAX;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    void* addr = nullptr;
    size_t size = 0;
    if (pthread_attr_getstack(&attr, &addr, &size) == 0 && size >= (size_t{8} << 20))
      limit = reinterpret_cast<intptr_t>(addr) + static_cast<intptr_t>(size / 8);
    pthread_attr_destroy(&attr);
  }
  return limit;
}

// What the checker keeps of a variable name within one body.
struct var_info {
  const location* decl = nullptr;  // its last declaration, if declared
  bool used = false;               // read somewhere in the body
};

// Checks function bodies against the tables, one after the other. One object
// serves one thread.
class body_checker {
 public:
  // With a stack limit (0: none), raises too_deep below it.
  body_checker(const tables& t, intptr_t limit) : t_(t), limit_(limit) {}

  // Checks f's body and appends its unused-variable warnings to `warnings`;
  // returns whether the body prints.
  bool check_function(const func_decl& f, std::string& warnings);

  // Checks fields of one structure: names for repetition, then the type.
  void check_fields(const fields_t& fields);

 private:
  const tables& t_;
  intptr_t limit_;
  scope_table<typ, var_info> vars_;
  bool prints_ = false;
  std::vector<typ> types_;                  // the types of a declaration's values
  std::string_view last_struct_;            // the structure field_type found last
  const fields_t* last_fields_ = nullptr;  // and its fields

  void guard() const {
    if (limit_ && frame_address() < limit_) [[unlikely]]
      throw too_deep{};
  }
  void declare_var(std::string_view name, const location& loc) {
    if (!is_blank(name)) vars_.info(name).decl = &loc;
  }
  void bind(std::string_view name, const typ& t) {
    if (!is_blank(name)) vars_.bind(name, t);
  }
  void warn_unused(std::string& warnings) const;
  const typ& field_type(std::string_view sname, const ident& f, const location& loc);

  // ---- expressions ----
  typ type_expr(const expr& e);
  void check_expr(const expr& e, const typ& t);
  [[gnu::noinline]] const func_decl& check_call(const ident& f, const expr_list& args, const location& loc);
  typ type_of(const Enil&, const expr&) { return nil_type; }
  [[gnu::noinline]] typ type_of(const Eint& n, const expr& e);
  typ type_of(const Ebool&, const expr&) { return Tbool{}; }
  typ type_of(const Estring&, const expr&) { return Tstring{}; }
  typ type_of(const Eunop& u, const expr& e);
  typ type_of(const Ebinop& b, const expr& e);
  [[gnu::noinline]] typ type_of(const Eident& x, const expr& e);
  [[gnu::noinline]] typ type_of(const Edot& d, const expr& e);
  [[gnu::noinline]] typ type_of(const Enew& n, const expr& e);
  [[gnu::noinline]] typ type_of(const Ecall& c, const expr& e);
  [[gnu::noinline]] typ type_of(const Eprint& p, const expr& e);

  // ---- statements ----
  // The recursion on nested statements runs through check_instr and
  // check_scope, so the forms that do not nest are out of line, keeping
  // their frames small. A nested list sees the bindings around it; its own
  // end with it.
  void check_scope(const instr_list& s, const results_t& results) {
    size_t m = vars_.mark();
    check_seq(s, results);
    vars_.restore(m);
  }
  void check_seq(const instr_list& s, const results_t& results) {
    for (instr_ptr i : s) check_instr(*i, results);
  }
  [[gnu::noinline]] void check_instr(const instr& i, const results_t& results);
  void check_lvalue(const expr& l, const typ& found, const location& loc);
  [[gnu::noinline]] void check_assign(const Iassign& a, const location& loc);
  [[gnu::noinline]] void check_var(const Ivar& v, const location& loc, const results_t& results);
  void check_untyped_var(const Ivar& v, const location& loc, const results_t& results);
  results_t initializer_types(const Ivar& v, const expr_list& values, const location& loc);
  [[gnu::noinline]] void check_return(const Ireturn& r, const location& loc, const results_t& results);
};

// Every name declared in the body and never read, in increasing order of
// names, at its last declaration.
void body_checker::warn_unused(std::string& warnings) const {
  std::vector<const scope_table<typ, var_info>::record*> unused;
  for (const auto& r : vars_.records())
    if (r.info.decl && !r.info.used) unused.push_back(&r);
  if (unused.empty()) return;
  std::sort(unused.begin(), unused.end(), [](auto* a, auto* b) { return name_less(a->name, b->name); });
  for (auto* r : unused) {
    warnings += "Warning: " + string_of_location(t_.lines, *r->info.decl) + ": variable '";
    warnings.append(r->name).append("' declared but not used\n");
  }
}

// The type of field f of structure sname; errors at loc. Field accesses come
// in runs on one structure, so the last structure found is kept at hand.
const typ& body_checker::field_type(std::string_view sname, const ident& f, const location& loc) {
  if (!last_fields_ || !same_name(sname, last_struct_)) {
    const fields_t* const* found = t_.structs.find(sname);
    if (!found) error(loc, std::string("unknown struct type ").append(sname));
    last_struct_ = sname;
    last_fields_ = *found;
  }
  for (const auto& [id, t] : *last_fields_)
    if (same_name(id.name, f.name)) return t;
  error(loc, "unknown field " + f.name);
}

void body_checker::check_fields(const fields_t& fields) {
  vars_.reset();
  for (const auto& [id, t] : fields) {
    if (vars_.find(id.name)) error(id.loc, "duplicate field name " + id.name);
    vars_.bind(id.name, t);
    t_.check_typ(t);
  }
}

// ---------------------------------------------------------------- expressions

typ body_checker::type_expr(const expr& e) {
  guard();
  return std::visit([&](const auto& d) { return type_of(d, e); }, e.edesc);
}

void body_checker::check_expr(const expr& e, const typ& t) {
  if (is_nil(e)) failure("case not implemented in check");
  typ found = type_expr(e);
  if (!same_type(found, t)) type_error(e.eloc, found, t);
}

// The callee is looked up, then the count compared, then each argument checked.
const func_decl& body_checker::check_call(const ident& f, const expr_list& args, const location& loc) {
  const func_decl* const* callee = t_.funs.find(f.name);
  if (!callee) error(loc, "unknown function " + f.name);
  const func_decl& fd = **callee;
  if (fd.params.size() != args.size()) error(loc, "wrong number of arguments");
  for (size_t k = 0; k < args.size(); k++) check_expr(*args[k], fd.params[k].second);
  return fd;
}

typ body_checker::type_of(const Eint& n, const expr& e) {
  if (n.value > max_int) error(e.eloc, "constant " + std::to_string(n.value) + " overflows int");
  return Tint{};
}

// The recursion on nested operators runs through type_expr and these two
// functions, so they keep little across the recursive calls (deep nesting
// touches a new stretch of stack per level): kinds of types are tested by
// their index in typ (Tint 0, Tbool 1), and the error paths are out of line.
typ body_checker::type_of(const Eunop& u, const expr& e) {
  if (u.op == unop::Uneg && is_min_int_operand(*u.e)) return Tint{};
  typ t = type_expr(*u.e);
  size_t want = u.op == unop::Unot ? 1 : 0;
  if (t.index() != want) kind_error(e.eloc, t, want);
  return want ? typ{Tbool{}} : typ{Tint{}};
}

// Both operands are typed, left first, before either is compared.
typ body_checker::type_of(const Ebinop& b, const expr& e) {
  typ t1 = type_expr(*b.e1);
  typ t2 = type_expr(*b.e2);
  bool logic = b.op == binop::Band || b.op == binop::Bor;
  bool compare = b.op == binop::Blt || b.op == binop::Ble || b.op == binop::Bgt || b.op == binop::Bge ||
                 b.op == binop::Beq || b.op == binop::Bneq;
  size_t operand = logic ? 1 : 0;
  if (t1.index() != operand) kind_error(e.eloc, t1, operand);
  if (t2.index() != operand) kind_error(e.eloc, t2, operand);
  return logic || compare ? typ{Tbool{}} : typ{Tint{}};
}

// A name counts as read wherever it is typed, even where it then turns out
// unknown (the check stops there anyway).
typ body_checker::type_of(const Eident& x, const expr& e) {
  auto& r = vars_.get(x.id.name);
  r.info.used = true;
  const typ* t = vars_.value(r);
  if (!t) error(e.eloc, "unknown variable " + x.id.name);
  return *t;
}

typ body_checker::type_of(const Edot& d, const expr& e) {
  typ t = type_expr(*d.e);
  const Tptr* p = std::get_if<Tptr>(&t);
  if (!p) error(e.eloc, "dot applied to non-struct");
  return field_type(p->name, d.field, e.eloc);
}

typ body_checker::type_of(const Enew& n, const expr& e) {
  if (!t_.structs.contains(n.sname)) error(e.eloc, "unknown struct " + n.sname);
  return Tptr{n.sname};
}

// A call without results has type int where its value is taken.
typ body_checker::type_of(const Ecall& c, const expr& e) {
  const func_decl& fd = check_call(c.f, c.args, e.eloc);
  if (fd.results.size() > 1) failure("multiple return types not supported");
  return fd.results.empty() ? typ{Tint{}} : fd.results[0];
}

// A lone call argument may have any number of results; other arguments are
// typed one by one, any type accepted.
typ body_checker::type_of(const Eprint& p, const expr&) {
  prints_ = true;
  if (const Ecall* c = single_call(p.args)) {
    check_call(c->f, c->args, p.args[0]->eloc);
    return Tint{};
  }
  for (expr_ptr a : p.args) type_expr(*a);
  return Tint{};
}

// ---------------------------------------------------------------- statements

void body_checker::check_instr(const instr& i, const results_t& results) {
  guard();
  const location& loc = i.iloc;
  std::visit(overloaded{
                 [&](const Iassign& a) { check_assign(a, loc); },
                 [&](const Iincr& x) { check_expr(*x.e, Tint{}); },
                 [&](const Idecr& x) { check_expr(*x.e, Tint{}); },
                 [&](const Iif& x) {
                   check_expr(*x.cond, Tbool{});
                   check_scope(x.then_, results);
                   check_scope(x.else_, results);
                 },
                 [&](const Ifor& x) {
                   check_expr(*x.cond, Tbool{});
                   check_scope(x.body, results);
                 },
                 [&](const Iblock& x) { check_scope(x.body, results); },
                 [&](const Ivar& v) { check_var(v, loc, results); },
                 [&](const Ireturn& r) { check_return(r, loc, results); },
                 [&](const Iexpr& x) {
                   if (const Ecall* call = as_call(*x.e))
                     check_call(call->f, call->args, x.e->eloc);
                   else
                     type_expr(*x.e);
                 },
             },
             i.idesc);
}

// The left side l receives a value of type `found`. Errors of an identifier
// and "invalid lvalue" go to loc; those of a field access to l itself.
void body_checker::check_lvalue(const expr& l, const typ& found, const location& loc) {
  if (const Eident* x = std::get_if<Eident>(&l.edesc)) {
    const typ* t = vars_.find(x->id.name);
    if (!t) error(loc, "unknown variable " + x->id.name);
    if (!same_type(*t, found)) type_error(loc, found, *t);
  } else if (const Edot* d = std::get_if<Edot>(&l.edesc)) {
    typ base = type_expr(*d->e);
    const Tptr* p = std::get_if<Tptr>(&base);
    if (!p) error(l.eloc, "dot applied to non-struct in assignment");
    const typ& ft = field_type(p->name, d->field, l.eloc);
    if (!same_type(ft, found)) type_error(l.eloc, found, ft);
  } else {
    error(loc, "invalid lvalue");
  }
}

// Call form (one call on the right): every left side against the callee's
// results, errors at the left side. Plain form: pair by pair, right side first.
void body_checker::check_assign(const Iassign& a, const location& loc) {
  if (const Ecall* c = single_call(a.rhs)) {
    const func_decl& fd = check_call(c->f, c->args, a.rhs[0]->eloc);
    if (fd.results.size() != a.lhs.size()) error(loc, "wrong number of values in assignment");
    for (size_t k = 0; k < a.lhs.size(); k++) check_lvalue(*a.lhs[k], fd.results[k], a.lhs[k]->eloc);
    return;
  }
  if (a.rhs.size() != a.lhs.size()) error(loc, "wrong number of values in assignment");
  for (size_t k = 0; k < a.lhs.size(); k++) check_lvalue(*a.lhs[k], type_expr(*a.rhs[k]), loc);
}

// Every name is declared first. With a written type the names are bound
// before the initialising assignment is examined, which sees them in a scope
// of its own.
void body_checker::check_var(const Ivar& v, const location& loc, const results_t& results) {
  for (const ident& id : v.ids) declare_var(id.name, id.loc);
  if (!v.ty) return check_untyped_var(v, loc, results);
  t_.check_typ(*v.ty);
  for (const ident& id : v.ids) bind(id.name, *v.ty);
  check_scope(v.init, results);
}

// Without a type the values are typed before the names are bound. The
// assignment's left side (the names, made by the parser) is not examined,
// only searched for prints.
void body_checker::check_untyped_var(const Ivar& v, const location& loc, const results_t& results) {
  const Iassign* first = v.init.empty() ? nullptr : std::get_if<Iassign>(&v.init[0]->idesc);
  if (!first) error(loc, "variable declaration without type requires initialization");
  results_t types = initializer_types(v, first->rhs, loc);
  for (expr_ptr l : first->lhs)
    if (has_print(*l)) prints_ = true;
  for (size_t k = 0; k < v.ids.size(); k++) bind(v.ids[k].name, types[k]);
  size_t m = vars_.mark();  // the parser puts nothing after the assignment
  for (size_t k = 1; k < v.init.size(); k++) check_instr(*v.init[k], results);
  vars_.restore(m);
}

// The types of the values: the callee's results, or those of the values
// typed one by one, kept in types_ (expressions hold no declarations, so
// types_ is not in use by an outer declaration meanwhile).
results_t body_checker::initializer_types(const Ivar& v, const expr_list& values, const location& loc) {
  if (const Ecall* c = single_call(values)) {
    const func_decl& fd = check_call(c->f, c->args, values[0]->eloc);
    if (fd.results.size() != v.ids.size()) error(loc, "wrong number of initializers");
    return fd.results;
  }
  if (values.size() != v.ids.size()) error(loc, "wrong number of initializers");
  types_.clear();
  for (expr_ptr e : values) {
    if (is_nil(*e)) error(e->eloc, "cannot use nil without explicit type");
    typ t = type_expr(*e);
    types_.push_back(t);
  }
  return results_t(types_.data(), types_.size());
}

void body_checker::check_return(const Ireturn& r, const location& loc, const results_t& results) {
  if (const Ecall* c = single_call(r.values)) {
    const expr& call = *r.values[0];
    const func_decl& fd = check_call(c->f, c->args, call.eloc);
    if (fd.results.size() != results.size()) error(loc, "wrong number of return values");
    for (size_t k = 0; k < results.size(); k++)
      if (!same_type(fd.results[k], results[k])) type_error(call.eloc, fd.results[k], results[k]);
    return;
  }
  if (r.values.size() != results.size()) error(loc, "wrong number of return values");
  for (size_t k = 0; k < results.size(); k++) check_expr(*r.values[k], results[k]);
}

// ---------------------------------------------------------------- functions

bool body_checker::check_function(const func_decl& f, std::string& warnings) {
  vars_.reset();
  prints_ = false;
  for (const auto& [id, t] : f.params) declare_var(id.name, id.loc);
  for (const auto& [id, t] : f.params) bind(id.name, t);
  check_seq(f.body, f.results);
  warn_unused(warnings);
  return prints_;
}

// The bodies from the from-th on, on this thread, each one's warnings
// written as it is finished; returns whether any of them prints.
bool check_in_order(const tables& t, size_t from) {
  body_checker c(t, 0);
  bool prints = false;
  std::string warnings;
  for (size_t k = from; k < t.funs.size(); k++) {
    warnings.clear();
    prints |= c.check_function(t.fun(k), warnings);
    std::fputs(warnings.c_str(), stderr);
  }
  return prints;
}

// The structures in name order, on this thread.
void check_structs(const tables& t, size_t from, size_t to) {
  body_checker c(t, 0);
  for (size_t k = from; k < to; k++) c.check_fields(*t.structs.entries()[k].value);
}

// What one worker thread checks, contiguous runs of the structures and of the
// functions, and its outcome.
struct part {
  size_t sbegin = 0, send = 0;      // structures
  std::exception_ptr struct_error;  // the first one's
  size_t begin = 0, end = 0;        // functions
  size_t stop = 0;     // the body that raised `error` or too_deep, else end
  bool deep = false;   // stopped by too_deep
  std::exception_ptr error;
  std::string warnings;  // those of the bodies before stop, in order
  bool prints = false;   // whether one of the bodies before stop prints
};

// The part's structures, then its bodies, with the checker of the thread
// that took it (whose state carries nothing from one body to the next).
void check_part(const tables& t, body_checker& c, part& p) {
  p.stop = p.end;
  try {
    for (size_t k = p.sbegin; k < p.send; k++) c.check_fields(*t.structs.entries()[k].value);
  } catch (...) {
    p.struct_error = std::current_exception();
    return;  // raised before any body counts
  }
  for (size_t k = p.begin; k < p.end; k++) {
    try {
      p.prints |= c.check_function(t.fun(k), p.warnings);
    } catch (const too_deep&) {
      p.stop = k;
      p.deep = true;
      return;
    } catch (...) {
      p.stop = k;
      p.error = std::current_exception();
      return;
    }
  }
}

constexpr size_t parts_per_thread = 4;

// A measure of a body's size: the bytes of source from the function's name to
// the end of its last statement.
size_t body_bytes(const func_decl& f) {
  if (f.body.empty()) return 1;
  int64_t n = int64_t(f.body.back()->iloc.loc_end) - f.fname.loc.loc_start;
  return n > 0 ? size_t(n) : 1;
}

// Splits the functions into n runs of about the same size.
std::vector<part> split(const std::vector<size_t>& sizes, size_t total, size_t n) {
  std::vector<part> parts(n);
  size_t before = 0;
  for (size_t k = 0; k < sizes.size(); k++) {
    size_t i = std::min<size_t>(n - 1, static_cast<size_t>((static_cast<double>(before) * n) / total));
    if (parts[i].end == 0) parts[i].begin = k;
    parts[i].end = k + 1;
    before += sizes[k];
  }
  // Empty runs sit where they fall in the order, between their neighbours.
  for (size_t i = 1; i < n; i++)
    if (parts[i].end == 0) parts[i].begin = parts[i].end = parts[i - 1].end;
  return parts;
}

// The structures in name order, then every body in name order; returns
// whether one of the bodies prints. Raises the first error in that order,
// after the warnings of the bodies before it. Uses n threads when n > 1.
bool check_decls(const tables& t, unsigned n) {
  const size_t count = t.funs.size();
  if (n > count) n = unsigned(count);
  if (n <= 1) {
    check_structs(t, 0, t.structs.size());
    return check_in_order(t, 0);
  }
  std::vector<size_t> sizes(count);
  size_t total = 0;
  for (size_t k = 0; k < count; k++) total += sizes[k] = body_bytes(t.fun(k));
  // More parts than threads, each thread taking the next part as it
  // finishes one, so that a slow thread delays little; which thread checks a
  // part does not change its outcome.
  size_t m = std::min<size_t>(count, size_t(n) * parts_per_thread);
  std::vector<part> parts = split(sizes, total, m);
  for (size_t i = 0; i < m; i++) {
    parts[i].sbegin = t.structs.size() * i / m;
    parts[i].send = t.structs.size() * (i + 1) / m;
  }
  std::atomic<size_t> next{0};
  Workers::run(n, [&](unsigned) {
    body_checker c(t, stack_limit());
    for (size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < m;) check_part(t, c, parts[i]);
  });
  for (const part& p : parts)
    if (p.struct_error) std::rethrow_exception(p.struct_error);
  bool prints = false;
  for (const part& p : parts) {
    std::fputs(p.warnings.c_str(), stderr);
    prints |= p.prints;
    if (p.deep) {
      bool rest = check_in_order(t, p.stop);
      return prints || rest;
    }
    if (p.error) std::rethrow_exception(p.error);
  }
  return prints;
}

// A measure of the source's size: where its last declaration begins.
size_t source_extent(const std::vector<decl>& decls) {
  if (decls.empty()) return 0;
  int32_t offset = std::visit(overloaded{
                                  [](const Dfunc& f) { return f.f.fname.loc.loc_end; },
                                  [](const Dstruct& s) { return s.s.sname.loc.loc_end; },
                              },
                              decls.back());
  return offset > 0 ? size_t(offset) : 0;
}

void check_main(const tables& t) {
  const func_decl* const* m = t.funs.find("main");
  if (!m) error(dummy_loc, "missing main function");
  if (!(*m)->params.empty()) error((*m)->fname.loc, "main function must have no parameters");
  if (!(*m)->results.empty()) error((*m)->fname.loc, "main function must have no return type");
}

}  // namespace

// Tables; structures by name; functions by name; main; the fmt rule.
const std::vector<Kivast::decl>& prog(const Kivast::program& p) {
  unsigned n = p.decls.size() < 2 ? 1 : Workers::threads_for(source_extent(p.decls));
  tables t(p.decls, *p.lines, n);
  bool prints = check_decls(t, n);
  check_main(t);
  if (p.imports_fmt && !prints) error(dummy_loc, "import \"fmt\" declared but fmt.Print is never used");
  if (!p.imports_fmt && prints) error(dummy_loc, "fmt.Print used but import \"fmt\" not declared");
  return p.decls;
}

}  // namespace Typechecker
