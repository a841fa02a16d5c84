// The type checker. `prog` builds the function and structure tables,
// examines the structures and then the functions in increasing order of
// their names, applies the rules on `main` and on the fmt import, and stops
// at the first error. It reads the tree and never changes it. It runs on the
// calling thread, one body after the other.
#include "typechecker.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "../frontend/walk.hpp"
#include "../support/last_by_name.hpp"
#include "../support/overloaded.hpp"
#include "../support/scoped_names.hpp"
#include "../support/stack_guard.hpp"

namespace Typechecker {

namespace {

using namespace Kivast;
using Support::overloaded;

using results_t = node_list<typ>;
using fields_t = node_list<binding>;

// The location used where no node is at hand: line 0, offset -1.
constexpr location dummy_loc{-1, -1};

// The type of `nil`: a pointer to a structure named `_`.
const typ nil_type = Tptr{str_ref("_")};

// Raises the checker's error at loc.
[[noreturn, gnu::noinline, gnu::cold]] void error(const location& loc, std::string msg) { throw Error{loc, std::move(msg)}; }

// Callers give the type they found first; the message names the wanted one first.
[[noreturn, gnu::noinline, gnu::cold]] void type_error(const location& loc, const typ& found, const typ& expected) {
  error(loc, "expected " + typ_to_string(expected) + ", got " + typ_to_string(found));
}

// Raises an internal failure.
[[noreturn]] void failure(const char* msg) { throw Failure{msg}; }

// A type found where int (kind 0) or bool (kind 1) is wanted.
[[noreturn, gnu::noinline, gnu::cold]] void kind_error(const location& loc, const typ& found, size_t kind) {
  type_error(loc, found, kind ? typ{Tbool{}} : typ{Tint{}});
}

// Equality of types: the kinds, and the names of two pointer types.
bool same_type(const typ& a, const typ& b) {
  if (a.index() != b.index()) return false;
  const Tptr* p = std::get_if<Tptr>(&a);
  return !p || p->name == std::get_if<Tptr>(&b)->name;
}

// Whether name is the blank name `_`.
bool is_blank(std::string_view name) { return name == "_"; }

// The call that e is, or nullptr.
const Ecall* as_call(const expr& e) { return std::get_if<Ecall>(&e.edesc); }

// The one expression of the list when it is a call.
const Ecall* single_call(const expr_list& l) { return l.size() == 1 ? as_call(*l[0]) : nullptr; }

// Whether e is the literal nil.
bool is_nil(const expr& e) { return std::holds_alternative<Enil>(e.edesc); }

constexpr int64_t max_int = 2147483647;

// -2147483648 is written as unary minus over 2147483648, the one literal above
// the int range that is accepted.
bool is_min_int_operand(const expr& e) {
  const Eint* n = std::get_if<Eint>(&e.edesc);
  return n && n->value == max_int + 1;
}

// Whether a print call occurs in e outside the arguments of a print (the
// rule on the fmt import asks only whether one occurs at all).
bool has_print(const expr& e) {
  return any_expr(e, [](const expr& x) { return std::holds_alternative<Eprint>(x.edesc); });
}

// ---------------------------------------------------------------- tables

// The program's functions and structures by name, the last declaration of
// each name kept, in increasing byte order of the names (the order they are
// checked in).
struct tables {
  Support::last_by_name<const func_decl*> funs;
  Support::last_by_name<const fields_t*> structs;
  // The bytes of the declared names, one after the other, which the keys of
  // both tables view: the sort and the lookups compare keys packed together
  // instead of spread over the whole source.
  std::string names;

  // Enters every declaration, in program order.
  explicit tables(const std::vector<decl>& decls) {
    size_t bytes = 0, nfuns = 0;
    for (const decl& d : decls) {
      const Dfunc* f = std::get_if<Dfunc>(&d);
      bytes += f ? f->f.fname.name.size() : std::get<Dstruct>(d).s.sname.name.size();
      nfuns += f != nullptr;
    }
    names.reserve(bytes);  // no reallocation below: the views stay valid
    funs.reserve(nfuns);
    structs.reserve(decls.size() - nfuns);
    auto packed = [this](std::string_view name) {
      names.append(name);
      return std::string_view(names).substr(names.size() - name.size());
    };
    for (const decl& d : decls)
      std::visit(overloaded{
                     [&](const Dfunc& f) { funs.add(packed(f.f.fname.name), &f.f); },
                     [&](const Dstruct& s) { structs.add(packed(s.s.sname.name), &s.s.fields); },
                 },
                 d);
    funs.seal();
    structs.seal();
  }

  const func_decl* fun(std::string_view name) const { return funs.value_or(name, nullptr); }
  const fields_t* fields(std::string_view name) const { return structs.value_or(name, nullptr); }

  // Base types are always well formed; a pointer needs its structure declared.
  void check_typ(const typ& t) const {
    if (const Tptr* p = std::get_if<Tptr>(&t))
      if (!fields(p->name)) error(dummy_loc, "unknown struct type " + p->name);
  }
};

// ---------------------------------------------------------------- scopes

// What the checker keeps of each name of a body beside its binding: its
// last declaration, if declared, and whether it is read somewhere.
struct var_info {
  const location* decl = nullptr;
  bool used = false;
};

// The variables of one body: the type each name is bound to.
using scopes = Support::scoped_names<std::optional<typ>, var_info>;

// ---------------------------------------------------------------- the checker

// Checks the structures and the function bodies against the tables.
class checker {
 public:
  checker(const tables& t, const line_map& lines) : t_(t), lines_(lines) {}

  // Checks the fields of one structure: names for repetition, then the type.
  void check_fields(const fields_t& fields);

  // Checks f's body and writes its unused-variable warnings to stderr.
  void check_function(const func_decl& f);

  // Whether one of the bodies checked so far prints.
  bool prints() const { return prints_; }

 private:
  const tables& t_;
  const line_map& lines_;  // of the source, for the warnings
  Support::stack_guard guard_;  // the depth limit, taken where the check starts
  scopes vars_;
  bool prints_ = false;
  std::vector<typ> types_;  // the types of a declaration's values
  std::vector<std::pair<std::string_view, size_t>> field_names_;  // of one structure, by check_fields
  std::string_view last_struct_;            // the structure field_type found last
  const fields_t* last_fields_ = nullptr;  // and its fields
  // The fields of each structure of more than few_fields, by name, made on
  // the first access; and that of last_fields_, if it has one.
  using field_index = std::unordered_map<std::string_view, const typ*>;
  static constexpr size_t few_fields = 16;
  std::unordered_map<const fields_t*, field_index> field_indexes_;
  const field_index* last_index_ = nullptr;

  // The entries of the names just declared (nullptr for `_`), for their
  // bindings; filled and used by one declaration, which declares every name
  // before binding any.
  std::vector<scopes::entry*> declared_;

  // Records a declaration of name at loc, `_` excepted, in declared_.
  void declare_var(std::string_view name, const location& loc) {
    scopes::entry* v = nullptr;
    if (!is_blank(name)) {
      v = &vars_.get(name);
      v->data.decl = &loc;
    }
    declared_.push_back(v);
  }
  // Binds the k-th name of declared_ to t, `_` excepted.
  void bind(size_t k, const typ& t) {
    if (scopes::entry* v = declared_[k]) vars_.bind(*v, t);
  }
  std::string unused_warnings() const;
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
  // their frames small.

  // A nested list sees the bindings around it; its own end with it.
  void check_scope(const instr_list& s, const results_t& results) {
    size_t m = vars_.mark();
    check_seq(s, results);
    vars_.restore(m);
  }
  // The statements of a list in order, in the current scope.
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

// The names of one structure's fields must differ; each field's type is
// checked after its name. The first field named like an earlier one is found
// beforehand, from the (name, position) pairs in order: in each run of one
// name, the positions after the run's first.
void checker::check_fields(const fields_t& fields) {
  field_names_.clear();
  for (size_t k = 0; k < fields.size(); k++) field_names_.emplace_back(fields[k].first.name, k);
  std::sort(field_names_.begin(), field_names_.end());
  size_t repeated = fields.size();
  for (size_t k = 1; k < field_names_.size(); k++)
    if (field_names_[k].first == field_names_[k - 1].first) repeated = std::min(repeated, field_names_[k].second);
  for (size_t k = 0; k < fields.size(); k++) {
    const auto& [id, t] = fields[k];
    if (k == repeated) error(id.loc, "duplicate field name " + id.name);
    t_.check_typ(t);
  }
}

// The warnings of the body just checked: every name declared and never read,
// in increasing order of names, at its last declaration (the end column
// counted from the end position's own line start).
std::string checker::unused_warnings() const {
  std::vector<std::pair<std::string_view, const location*>> unused;
  for (const auto& [name, v] : vars_.met())
    if (v->data.decl && !v->data.used) unused.emplace_back(name, v->data.decl);
  std::sort(unused.begin(), unused.end());
  std::string out;
  for (const auto& [name, loc] : unused) {
    position s = lines_.at(loc->loc_start);
    position e = lines_.at(loc->loc_end);
    out += "Warning: " + location_text("", s, e.column()) + ": variable '";
    out.append(name).append("' declared but not used\n");
  }
  return out;
}

// The type of field f of structure sname; errors at loc. Field accesses come
// in runs on one structure, so the last structure found is kept at hand. A
// structure of few fields is searched in order, a larger one through its
// index (the field names are distinct: check_fields has seen to it).
const typ& checker::field_type(std::string_view sname, const ident& f, const location& loc) {
  if (!last_fields_ || sname != last_struct_) {
    const fields_t* fields = t_.fields(sname);
    if (!fields) error(loc, std::string("unknown struct type ").append(sname));
    last_struct_ = sname;
    last_fields_ = fields;
    last_index_ = nullptr;
    if (fields->size() > few_fields) {
      auto [it, made] = field_indexes_.try_emplace(fields);
      if (made) {
        it->second.reserve(fields->size());
        for (const auto& [id, t] : *fields) it->second.emplace(id.name, &t);
      }
      last_index_ = &it->second;
    }
  }
  if (last_index_) {
    auto it = last_index_->find(f.name);
    if (it != last_index_->end()) return *it->second;
  } else {
    for (const auto& [id, t] : *last_fields_)
      if (id.name == f.name) return t;
  }
  error(loc, "unknown field " + f.name);
}

// ---------------------------------------------------------------- expressions

// The type of e, checked throughout.
typ checker::type_expr(const expr& e) {
  guard_.check();
  return std::visit([&](const auto& d) { return type_of(d, e); }, e.edesc);
}

// e must have type t; nil is not accepted here.
void checker::check_expr(const expr& e, const typ& t) {
  if (is_nil(e)) failure("case not implemented in check");
  typ found = type_expr(e);
  if (!same_type(found, t)) type_error(e.eloc, found, t);
}

// The callee is looked up, then the count compared, then each argument checked.
const func_decl& checker::check_call(const ident& f, const expr_list& args, const location& loc) {
  const func_decl* callee = t_.fun(f.name);
  if (!callee) error(loc, "unknown function " + f.name);
  const func_decl& fd = *callee;
  if (fd.params.size() != args.size()) error(loc, "wrong number of arguments");
  for (size_t k = 0; k < args.size(); k++) check_expr(*args[k], fd.params[k].second);
  return fd;
}

// An integer literal must fit in int.
typ checker::type_of(const Eint& n, const expr& e) {
  if (n.value > max_int) error(e.eloc, "constant " + std::to_string(n.value) + " overflows int");
  return Tint{};
}

// The recursion on nested operators runs through type_expr and these two
// functions, so they keep little across the recursive calls (deep nesting
// touches a new stretch of stack per level): kinds of types are tested by
// their index in typ (Tint 0, Tbool 1), and the error paths are out of line.
typ checker::type_of(const Eunop& u, const expr& e) {
  if (u.op == unop::Uneg && is_min_int_operand(*u.e)) return Tint{};
  typ t = type_expr(*u.e);
  size_t want = u.op == unop::Unot ? 1 : 0;
  if (t.index() != want) kind_error(e.eloc, t, want);
  return want ? typ{Tbool{}} : typ{Tint{}};
}

// Both operands are typed, left first, before either is compared.
typ checker::type_of(const Ebinop& b, const expr& e) {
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
typ checker::type_of(const Eident& x, const expr& e) {
  scopes::entry& v = vars_.get(x.id.name);
  v.data.used = true;
  if (!v.bound) error(e.eloc, "unknown variable " + x.id.name);
  return *v.bound;
}

// A field access needs a pointer to a structure that has the field.
typ checker::type_of(const Edot& d, const expr& e) {
  typ t = type_expr(*d.e);
  const Tptr* p = std::get_if<Tptr>(&t);
  if (!p) error(e.eloc, "dot applied to non-struct");
  return field_type(p->name, d.field, e.eloc);
}

// `new` needs a declared structure.
typ checker::type_of(const Enew& n, const expr& e) {
  if (!t_.fields(n.sname)) error(e.eloc, "unknown struct " + n.sname);
  return Tptr{n.sname};
}

// A call without results has type int where its value is taken.
typ checker::type_of(const Ecall& c, const expr& e) {
  const func_decl& fd = check_call(c.f, c.args, e.eloc);
  if (fd.results.size() > 1) failure("multiple return types not supported");
  return fd.results.empty() ? typ{Tint{}} : fd.results[0];
}

// A lone call argument may have any number of results; other arguments are
// typed one by one, any type accepted.
typ checker::type_of(const Eprint& p, const expr&) {
  prints_ = true;
  if (const Ecall* c = single_call(p.args)) {
    check_call(c->f, c->args, p.args[0]->eloc);
    return Tint{};
  }
  for (expr_ptr a : p.args) type_expr(*a);
  return Tint{};
}

// ---------------------------------------------------------------- statements

// One statement, in the current scope; results are those of the function.
void checker::check_instr(const instr& i, const results_t& results) {
  guard_.check();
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
void checker::check_lvalue(const expr& l, const typ& found, const location& loc) {
  if (const Eident* x = std::get_if<Eident>(&l.edesc)) {
    const scopes::entry* v = vars_.find(x->id.name);
    if (!v || !v->bound) error(loc, "unknown variable " + x->id.name);
    if (!same_type(*v->bound, found)) type_error(loc, found, *v->bound);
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
void checker::check_assign(const Iassign& a, const location& loc) {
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
void checker::check_var(const Ivar& v, const location& loc, const results_t& results) {
  declared_.clear();
  for (const ident& id : v.ids) declare_var(id.name, id.loc);
  if (!v.ty) return check_untyped_var(v, loc, results);
  t_.check_typ(*v.ty);
  for (size_t k = 0; k < v.ids.size(); k++) bind(k, *v.ty);
  check_scope(v.init, results);
}

// Without a type the values are typed before the names are bound. The
// assignment's left side (the names, made by the parser) is not examined,
// only searched for prints.
void checker::check_untyped_var(const Ivar& v, const location& loc, const results_t& results) {
  const Iassign* first = v.init.empty() ? nullptr : std::get_if<Iassign>(&v.init[0]->idesc);
  if (!first) error(loc, "variable declaration without type requires initialization");
  results_t types = initializer_types(v, first->rhs, loc);
  for (expr_ptr l : first->lhs)
    if (has_print(*l)) prints_ = true;
  for (size_t k = 0; k < v.ids.size(); k++) bind(k, types[k]);
  size_t m = vars_.mark();  // the parser puts nothing after the assignment
  for (size_t k = 1; k < v.init.size(); k++) check_instr(*v.init[k], results);
  vars_.restore(m);
}

// The types of the values: the callee's results, or those of the values
// typed one by one, kept in types_ (expressions hold no declarations, so
// types_ is not in use by an outer declaration meanwhile).
results_t checker::initializer_types(const Ivar& v, const expr_list& values, const location& loc) {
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

// The values returned against the function's results: a lone call's results,
// errors at the call, or the values one by one.
void checker::check_return(const Ireturn& r, const location& loc, const results_t& results) {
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

// The parameters are declared and bound, the body checked, then the warnings
// of the body written.
void checker::check_function(const func_decl& f) {
  vars_.clear();
  declared_.clear();
  for (const auto& [id, t] : f.params) declare_var(id.name, id.loc);
  for (size_t k = 0; k < f.params.size(); k++) bind(k, f.params[k].second);
  check_seq(f.body, f.results);
  std::fputs(unused_warnings().c_str(), stderr);
}

// `main` must exist, without parameters or results.
void check_main(const tables& t) {
  const func_decl* m = t.fun("main");
  if (!m) error(dummy_loc, "missing main function");
  if (!m->params.empty()) error(m->fname.loc, "main function must have no parameters");
  if (!m->results.empty()) error(m->fname.loc, "main function must have no return type");
}

}  // namespace

// Tables; structures by name; functions by name; main; the fmt rule.
const std::vector<Kivast::decl>& prog(const Kivast::program& p) {
  tables t(p.decls);
  checker c(t, *p.lines);
  for (const auto& [name, fields] : t.structs.items()) c.check_fields(*fields);
  for (const auto& [name, f] : t.funs.items()) c.check_function(*f);
  check_main(t);
  if (p.imports_fmt && !c.prints()) error(dummy_loc, "import \"fmt\" declared but fmt.Print is never used");
  if (!p.imports_fmt && c.prints()) error(dummy_loc, "fmt.Print used but import \"fmt\" not declared");
  return p.decls;
}

}  // namespace Typechecker
