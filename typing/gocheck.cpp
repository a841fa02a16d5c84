// The checker's package level: the predeclared names, the declarations of
// the file, their types and values resolved on first use (a cycle is an
// error), methods attached to their types, the package variables' order of
// initialisation, then the bodies. See gocheck_impl.hpp.
#include <algorithm>
#include <functional>
#include <queue>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "../support/overloaded.hpp"
#include "gocheck_impl.hpp"

namespace Gocheck {

using namespace Goast;
using Gotypes::kind;
using Support::overloaded;

// Throws and so does not return. Callers rely on this: code after a failed test uses the value as
// if the test had passed, and several branches of type_of end in a call that throws, with no
// return value of their own.
void fail(const location& loc, std::string msg) { throw Error{loc, std::move(msg)}; }

// For programs that may be valid Go but use something this compiler does not handle, so that the
// message differs from that of a real mistake. It throws through fail.
void not_yet(const location& loc, std::string_view what) {
  fail(loc, std::string(what) + " not supported by kivc --go yet");
}

// An expression with no record yields one shared empty record, so the caller gets a reference it
// can read without testing for null.
const expr_info& info::of(const Goast::expr& e) const {
  static const expr_info none;
  const expr_info* i = exprs.find(&e);
  return i ? *i : none;
}

// Fills the universe scope before any declaration is read. lookup tries this scope last, so a
// program may declare its own len or true and hide the predeclared one.
checker::checker(const file& f, std::string_view source) : file_(f), source_(source), out_(std::make_unique<info>()), types_(out_->types) {
  out_->exprs.reserve(f.expressions);
  struct named_type {
    const char* name;
    type_id t;
  };
  const named_type basics[] = {
      {"bool", Gotypes::bool_type},     {"int", Gotypes::int_type},       {"int8", Gotypes::int8_type},
      {"int16", Gotypes::int16_type},   {"int32", Gotypes::int32_type},   {"rune", Gotypes::rune_type},
      {"uint", Gotypes::uint_type},     {"uint8", Gotypes::uint8_type},   {"byte", Gotypes::byte_type},
      {"uint16", Gotypes::uint16_type}, {"uint32", Gotypes::uint32_type}, {"string", Gotypes::string_type},
      {"int64", Gotypes::predeclared(kind::int64)}, {"uint64", Gotypes::predeclared(kind::uint64)},
      {"uintptr", Gotypes::predeclared(kind::uintptr)}, {"float32", Gotypes::predeclared(kind::float32)},
      {"float64", Gotypes::predeclared(kind::float64)}, {"complex64", Gotypes::predeclared(kind::complex64)},
      {"complex128", Gotypes::predeclared(kind::complex128)},
  };
  // The position {-1, -1} marks an object with no declaration in the source.
  for (const auto& b : basics) universe_scope_[b.name] = new_object(object_kind::type, b.name, b.t, {-1, -1});
  struct named_builtin {
    const char* name;
    builtin b;
  };
  const named_builtin builtins[] = {
      {"len", builtin::len},         {"cap", builtin::cap},         {"new", builtin::new_},
      {"make", builtin::make},       {"append", builtin::append},   {"copy", builtin::copy},
      {"delete", builtin::delete_},  {"panic", builtin::panic},     {"print", builtin::print},
      {"println", builtin::println}, {"recover", builtin::recover},
  };
  // A builtin has no type of its own; it is told apart by fn, and using its name as a type is
  // refused in type_of because its kind is not type.
  for (const auto& b : builtins) {
    object* o = new_object(object_kind::builtin, b.name, Gotypes::invalid_type, {-1, -1});
    o->fn = b.b;
    universe_scope_[b.name] = o;
  }
  constant t, no;
  t.k = no.k = constant::kind::boolean;
  t.b = true;
  object* ot = new_object(object_kind::const_, "true", Gotypes::untyped_bool, {-1, -1});
  ot->value = new_constant(t);
  object* of = new_object(object_kind::const_, "false", Gotypes::untyped_bool, {-1, -1});
  of->value = new_constant(no);
  universe_scope_["true"] = ot;
  universe_scope_["false"] = of;
  universe_scope_["nil"] = new_object(object_kind::nil, "nil", Gotypes::untyped_nil, {-1, -1});
  // iota is entered without a value, since the value depends on where it is used: resolve_const
  // puts the number of the current entry in iota_.
  universe_scope_["iota"] = new_object(object_kind::const_, "iota", Gotypes::untyped_int, {-1, -1});
  // Names that Go predeclares but that are not handled here. The position {-2, -2} sets them apart
  // from the {-1, -1} of the others: type_of tests for -2 and then answers "not supported" where
  // it would otherwise say "is not a type".
  for (const char* later : {"error", "any", "complex", "real", "imag", "close"})
    universe_scope_[later] = new_object(object_kind::builtin, later, Gotypes::invalid_type, {-2, -2});
}

// The pointer returned is kept in the scopes, in pending_, in package_order_ and in the results,
// while more objects are added. The container behind out_->objects must therefore keep its
// elements in place as it grows.
object* checker::new_object(object_kind k, std::string_view name, type_id t, location decl) {
  object& o = out_->objects.emplace_back();
  o.k = k;
  o.name = name;
  o.type = t;
  o.decl = decl;
  return &o;
}

// As with objects, the address is kept (in object::value), so the constants must not move when
// others are added.
const constant* checker::new_constant(constant c) { return &out_->constants.emplace_back(std::move(c)); }

// The innermost declaration of name: the function's blocks, the package,
// the universe.
object* checker::lookup(std::string_view name) {
  // An entry may exist in locals_ with nothing bound to it at present; the name then falls through
  // to the outer scopes.
  if (const auto* e = locals_.find(name); e && e->bound) return e->bound;
  if (auto it = package_scope_.find(name); it != package_scope_.end()) {
    // Resolving here is what makes declaration order irrelevant: a name used before its
    // declaration is resolved at that moment. If the object is already being resolved, a permitted
    // cycle returns it unfinished, and need_complete decides whether the use may go on.
    resolve(it->second);
    return it->second;
  }
  // The import is looked up after the package scope, but the order cannot hide one from the other,
  // as declare_package refuses a package-level fmt once the import is collected.
  if (name == "fmt" && fmt_package_) return fmt_package_;
  if (auto it = universe_scope_.find(name); it != universe_scope_.end()) return it->second;
  return nullptr;
}

// The blank name enters neither the scope nor defs, so it can be declared repeatedly. Its object
// is already in package_order_, which means that its type and value are still checked.
void checker::declare_package(const ident& id, object* o) {
  if (id.name == "_") return;
  if (id.name == "init" && o->k != object_kind::func) fail(id.loc, "cannot declare init - must be func");
  if (id.name == "main" && o->k != object_kind::func) fail(id.loc, "cannot declare main - must be func");
  // try_emplace leaves the first declaration in place, so the error falls on the second one.
  auto [it, fresh] = package_scope_.try_emplace(id.name, o);
  if (!fresh || (fmt_package_ && id.name == "fmt"))
    fail(id.loc, std::string(id.name) + " redeclared in this block");
  out_->defs[&id] = o;
}

// ---- collecting the file's declarations ----

void checker::collect(const decl& d) {
  std::visit(overloaded{[this](const gen_decl* g) { collect_gen(*g); }, [this](const func_decl* f) { collect_func(*f); }},
             d);
}

// Only creates objects and notes in pending_ what is needed to resolve them later. No type or
// value is looked at here, because it may refer to a declaration not yet collected.
void checker::collect_gen(const gen_decl& g) {
  switch (g.kind) {
    case decl_kind::import:
      for (const import_entry& s : g.imports) {
        if (s.path != "fmt") fail(s.loc, "package \"" + std::string(s.path) + "\" not supported by kivc --go yet");
        // An import written as fmt "fmt" is accepted, since the name given is the one it has
        // anyway.
        if (!s.name.name.empty() && s.name.name != "fmt") not_yet(s.loc, "renamed imports");
        if (fmt_package_) fail(s.loc, "fmt redeclared in this block");
        fmt_package_ = new_object(object_kind::package, "fmt", Gotypes::invalid_type, s.loc);
        // Kept for the error at the end of run, if nothing has used the package.
        fmt_import_ = s.loc;
      }
      return;
    case decl_kind::type:
      for (const type_entry& s : g.types) {
        object* o = new_object(object_kind::type, s.name.name, Gotypes::invalid_type, s.name.loc);
        // a defined type exists before it is resolved: a pointer to it needs no more
        if (!s.alias) o->type = types_.new_named(s.name.name);
        pending p{pending::what::type};
        p.type = &s;
        pending_[o] = p;
        // package_order_ keeps the order of the source. The later passes walk it, so which error
        // comes first and which ready variable is initialised first do not depend on the order of
        // a hash table.
        package_order_.push_back(o);
        declare_package(s.name, o);
      }
      return;
    case decl_kind::const_: {
      const value_entry* source = nullptr;
      for (const value_entry& s : g.values) {
        // An entry with neither type nor values repeats the last one that had either. In const ( a
        // = iota; b; c ), b and c take a's entry as their source but keep their own entry, whose
        // iota is 1 and 2. An entry with a type but no values also becomes the source, and
        // resolve_const then reports the missing value.
        if (s.type || !s.values.empty()) source = &s;
        if (!source) fail(s.loc, "missing init expr for const declaration");
        for (size_t k = 0; k < s.names.size(); k++) {
          object* o = new_object(object_kind::const_, s.names[k].name, Gotypes::invalid_type, s.names[k].loc);
          pending p{pending::what::const_};
          p.entry = &s;
          p.const_source = source;
          // The place of the name in its entry, which also picks its value in the source entry's
          // list.
          p.index = k;
          pending_[o] = p;
          package_order_.push_back(o);
          declare_package(s.names[k], o);
        }
      }
      return;
    }
    case decl_kind::var:
      for (const value_entry& s : g.values)
        for (size_t k = 0; k < s.names.size(); k++) {
          object* o = new_object(object_kind::var, s.names[k].name, Gotypes::invalid_type, s.names[k].loc);
          // Marks a package variable; the walk in references uses it to tell one from a local
          // variable.
          o->global = true;
          pending p{pending::what::var};
          p.entry = &s;
          p.index = k;
          pending_[o] = p;
          package_order_.push_back(o);
          declare_package(s.names[k], o);
        }
      return;
  }
}

// Methods and init functions also go into pending_ and package_order_, so that their signatures
// are resolved and their bodies checked, although they do not enter the package scope.
void checker::collect_func(const func_decl& f) {
  if (!f.body) fail(f.name.loc, "missing function body");
  object* o = new_object(object_kind::func, f.name.name, Gotypes::invalid_type, f.name.loc);
  o->func = &f;
  pending p{pending::what::func};
  p.func = &f;
  pending_[o] = p;
  package_order_.push_back(o);
  // Being outside the package scope, a method may share its name with a function or with a method
  // of another type. It also leaves here before the rules for main and init, which do not apply to
  // it.
  if (f.recv) return;  // a method: attached to its type later
  if (f.name.name == "init" || f.name.name == "main") {
    if (!f.sig.params.empty() || !f.sig.results.empty())
      fail(f.name.loc, "func " + std::string(f.name.name) + " must have no arguments and no return values");
  }
  if (f.name.name == "init") {
    out_->defs[&f.name] = o;
    return;  // any number of them, never referred to
  }
  declare_package(f.name, o);
}

// ---- resolving on first use ----

void checker::resolve(object* o) {
  // Only objects made by collect have an entry in pending_. A predeclared object has none and
  // needs no resolving.
  auto it = pending_.find(o);
  if (it == pending_.end()) return;
  pending& p = it->second;
  if (p.st == pending::state::done) return;
  if (p.st == pending::state::resolving) {
    if (p.w == pending::what::func) return;  // a function may refer to itself
    // the cycle: the declarations being resolved from o on. Go's rules: one
    // of values alone is an initialisation loop; one of types alone is valid
    // when it has a defined type (and no type contains itself: need_complete);
    // any other is an error at the cycle's declaration first in the source
    auto at = std::find(resolve_path_.begin(), resolve_path_.end(), o);
    // Only the part of the path from o on is the cycle; what comes before merely led to it. Take
    // type T [len(x)]int and var x T, with T resolved first: the path is T, x, so values is 1,
    // defined is 1 and n is 2. That is neither all values nor all types, and the error goes to T
    // if it is declared first.
    size_t values = 0, defined = 0, n = size_t(resolve_path_.end() - at);
    const object* first = o;
    for (auto i = at; i != resolve_path_.end(); ++i) {
      const pending& q = pending_.at(*i);
      if (q.w == pending::what::const_ || q.w == pending::what::var) values++;
      if (q.w == pending::what::type && !q.type->alias) defined++;
      if ((*i)->decl.loc_start < first->decl.loc_start) first = *i;
    }
    if (values == n) fail(o->decl, "initialization loop for " + std::string(o->name));
    // Returning leaves o without its underlying type. That is enough behind a pointer; where the
    // whole type is needed, as for a struct field, the caller goes on to need_complete, which
    // refuses it.
    if (values == 0 && defined > 0) return;
    fail(first->decl, (first->k == object_kind::type ? "invalid recursive type " : "illegal cycle in declaration of ") +
                          std::string(first->name));
  }
  p.st = pending::state::resolving;
  resolve_path_.push_back(o);
  // Resolving can start in the middle of a constant's value, when it names another declaration.
  // Without the reset that declaration would see the iota of the constant, and without the restore
  // the rest of the constant's value would lose its own.
  int64_t saved_iota = iota_;
  iota_ = -1;
  switch (p.w) {
    case pending::what::type: resolve_type_decl(o, p); break;
    case pending::what::const_: resolve_const(o, p); break;
    case pending::what::var: resolve_var(o, p); break;
    case pending::what::func: resolve_func(o, p); break;
  }
  iota_ = saved_iota;
  resolve_path_.pop_back();
  pending_[o].st = pending::state::done;
}

// A defined type has had its own type id since collect_gen, and gets its underlying type here. An
// alias has no id until type_of returns, and then shares that of the type it names.
void checker::resolve_type_decl(object* o, const pending& p) {
  const type_entry& s = *p.type;
  // The depth of indirection at the start is kept with the declaration, so that need_complete can
  // tell whether the way back to it went through a pointer, slice or map.
  type_path_.push_back({o, indirect_, s.alias});
  if (s.alias) {
    o->type = type_of(*s.type);
  } else {
    type_id u = type_of(*s.type);
    need_complete(u, nullptr, s.type->loc);
    types_.set_underlying(o->type, u);
  }
  type_path_.pop_back();
}

// Returns if t has its underlying type, and otherwise always throws. For an alias still being
// resolved, t is invalid_type and tells nothing, so the caller passes the object o to search for.
// In type T struct { t T }, the field has T's id but no underlying type yet; T is found on
// type_path_ and reported as recursive.
void checker::need_complete(type_id t, const object* o, const location& loc) {
  if (t != Gotypes::invalid_type && types_.underlying(t) != Gotypes::invalid_type) return;
  // Searches from the end for the entry that is o or, with no o given, the one whose type is t.
  // The entries from there on make up the cycle.
  size_t i = type_path_.size();
  while (i > 0 && type_path_[i - 1].o != o && (o || type_path_[i - 1].o->type != t)) i--;
  if (i == 0) fail(loc, "invalid recursive type");  // not reached: an incomplete type is being resolved
  i--;
  // a cycle through a pointer and a defined type is valid Go; only an alias
  // can make one here (a pointer to a defined type does not resolve it)
  bool defined = false;
  for (size_t k = i; k < type_path_.size(); k++) defined |= !type_path_[k].alias;
  // With type A = *struct{ t T } and type T struct { a A }, resolving A enters the pointer
  // (indirect_ becomes 1), then T, and meets A again. A was entered at depth 0 and T is a defined
  // type, so the program is valid Go and gets "not supported" rather than an error.
  if (defined && indirect_ > type_path_[i].indirect) not_yet(loc, "a recursive type through an alias");
  // Naming the earliest declaration keeps the message the same whichever member of the cycle was
  // resolved first.
  const object* first = type_path_[i].o;
  for (size_t k = i; k < type_path_.size(); k++)
    if (type_path_[k].o->decl.loc_start < first->decl.loc_start) first = type_path_[k].o;
  fail(first->decl, "invalid recursive type " + std::string(first->name));
}

// Takes the expression and type from the source entry but iota from the constant's own entry. A
// repeated expression is therefore checked again for each constant that repeats it, with a
// different iota each time.
void checker::resolve_const(object* o, const pending& p) {
  const value_entry& src = *p.const_source;
  iota_ = p.entry->iota;
  // In const a, b = 1, b has index 1 and there is one value, so the error falls on b.
  if (p.index >= src.values.size()) fail(o->decl, "missing init expr for const declaration");
  // In const a = 1, 2 the surplus value is values[1], since there is one name, and the error is
  // placed at the 2.
  if (p.entry == &src && src.values.size() > src.names.size())
    fail(src.values[src.names.size()]->loc, "extra init expr");
  operand x = value(*src.values[p.index]);
  if (x.m != mode::constant) fail(x.e->loc, describe(x) + " is not constant");
  if (src.type) {
    type_id t = type_of(*src.type);
    assign_to(x, t, "constant declaration");
  }
  // The type comes from x. No default_of is applied here, unlike in resolve_var, so a constant
  // declared without a type is not forced to a default one.
  o->type = x.type;
  o->value = x.value;
}

// Gives the variable its type and notes its initialiser in global_inits. These are added in the
// order of resolving, which is not yet the order in which they are to run; order_globals replaces
// the list.
void checker::resolve_var(object* o, const pending& p) {
  const value_entry& s = *p.entry;
  type_id declared = s.type ? type_of(*s.type) : Gotypes::invalid_type;
  // Without values there is nothing to run, and the variable gets no entry in global_inits.
  if (s.values.empty()) {
    o->type = declared;
    return;
  }
  if (s.values.size() == 1 && s.names.size() > 1) {
    // var a, b = f()
    auto it = multi_results_.find(&s);
    // Each name of the entry is resolved on its own, but they share one call. The first to come
    // checks it and keeps its type in multi_results_; the others then just pick their result by
    // index.
    if (it == multi_results_.end()) {
      operand x = expr(*s.values[0]);
      if (x.m == mode::value && s.names.size() == 2 && is_map_index(*s.values[0]))
        not_yet(s.loc, "package variables set from v, ok = m[k]");
      if (x.m != mode::multi || types_[x.type].results.size() != s.names.size())
        fail(s.loc, "assignment mismatch: " + std::to_string(s.names.size()) + " variables but " +
                        std::string(x.m == mode::multi ? std::to_string(types_[x.type].results.size()) + " values"
                                                       : "1 value"));
      // With a declared type, as in var a, b int = f(), all the results are tested at once, so the
      // names resolved later need no test of their own.
      for (type_id r : types_[x.type].results)
        if (declared && !assignable(operand{mode::value, r}, declared))
          fail(s.values[0]->loc, "cannot use " + expr_text(*s.values[0]) + " (value of type " + types_.to_string(r) +
                                     ") as type " + types_.to_string(declared) + " in assignment");
      it = multi_results_.emplace(&s, x.type).first;
    }
    type_id t = types_[it->second].results[p.index];
    o->type = declared ? declared : t;
    if (p.index == 0) out_->global_inits.emplace_back(o, s.values[0]);
    return;
  }
  if (s.values.size() != s.names.size())
    fail(s.loc, "assignment mismatch: " + std::to_string(s.names.size()) + " variable" + (s.names.size() > 1 ? "s" : "") +
                    " but " + std::to_string(s.values.size()) + " value" + (s.values.size() > 1 ? "s" : ""));
  // Values are matched to names by index, so this variable's resolution looks at its own value and
  // not at its neighbours'.
  operand x = value(*s.values[p.index], declared);
  if (declared)
    assign_to(x, declared, "variable declaration");
  else
    default_of(x);
  if (x.m == mode::nil) fail(x.e->loc, "use of untyped nil in variable declaration");
  o->type = declared ? declared : x.type;
  out_->global_inits.emplace_back(o, s.values[p.index]);
}

// Resolves just the signature. Bodies wait for check_bodies, which is why functions may call each
// other and use any package variable without forming a cycle here.
void checker::resolve_func(object* o, const pending& p) { o->type = signature_of(p.func->sig, p.func->loc); }

// Flattens the declarations to one type for each parameter: (a, b int, s ...string) gives int,
// int, []string. A declaration without names, as in a list of bare types, has zero names and still
// counts as one, hence the max.
type_id checker::signature_of(const signature& s, const location&) {
  std::vector<type_id> params, results;
  for (const param_decl& d : s.params) {
    type_id t = type_of(*d.type);
    // Inside the function a variadic parameter is a slice; that the call may list its elements is
    // kept separately, in the variadic flag.
    if (d.ellipsis) t = types_.slice_of(t);
    for (size_t k = 0; k < std::max<size_t>(1, d.names.size()); k++) params.push_back(t);
  }
  for (const param_decl& d : s.results) {
    type_id t = type_of(*d.type);
    for (size_t k = 0; k < std::max<size_t>(1, d.names.size()); k++) results.push_back(t);
  }
  return types_.func(std::move(params), std::move(results), s.variadic);
}

// ---- types as written ----

type_id checker::type_of(const type_expr& t) {
  // type_of calls itself for the parts of a type, so this check runs once for each level of
  // nesting.
  guard_.check();
  return std::visit(
      overloaded{
          [&](const Tname& n) -> type_id {
            if (!n.pkg.name.empty()) {
              if (n.pkg.name == "fmt" && fmt_package_) not_yet(t.loc, "the types of package fmt");
              fail(n.pkg.loc, "undefined: " + std::string(n.pkg.name));
            }
            object* o = lookup(n.name.name);
            if (!o) fail(n.name.loc, "undefined: " + std::string(n.name.name));
            if (o->k != object_kind::type) {
              // The position -2 is the mark the constructor gives to names such as error and any.
              if (o->decl.loc_start == -2) not_yet(n.name.loc, "the type " + std::string(n.name.name));
              if (o->k == object_kind::var)
                fail(n.name.loc, std::string(n.name.name) + " (variable of type " + types_.to_string(o->type) +
                                     ") is not a type");
              fail(n.name.loc, std::string(n.name.name) + " is not a type");
            }
            // (a type name used is not put in defs: its type is the result)
            type_id id = o->type;
            if (id == Gotypes::invalid_type) need_complete(id, o, n.name.loc);  // an alias being resolved
            kind k = types_[id].k;
            // These types are in the universe scope, so their names are known, but writing one is
            // refused here. An alias to one is refused at its own declaration, since resolving it
            // comes through here too.
            if (k == kind::int64 || k == kind::uint64 || k == kind::uintptr) not_yet(n.name.loc, "the type " + std::string(n.name.name));
            // Relies on the floating-point and complex kinds standing next to each other in the
            // enumeration, float32 first and complex128 last.
            if (k >= kind::float32 && k <= kind::complex128) not_yet(n.name.loc, "floating-point and complex numbers");
            return id;
          },
          [&](const Tpointer& p) -> type_id {
            // *T of a package-level defined type T: T need not be resolved
            // yet (so that a type may point to one that contains it)
            if (const auto* n = std::get_if<Tname>(&p.elem->desc); n && n->pkg.name.empty()) {
              const auto* l = locals_.find(n->name.name);
              auto it = package_scope_.find(n->name.name);
              // A local declaration of the same name hides the package's, so the shortcut applies
              // only when none is bound. A type with no id yet, such as an unresolved alias, takes
              // the longer way below.
              if (!(l && l->bound) && it != package_scope_.end() && it->second->k == object_kind::type &&
                  it->second->type != Gotypes::invalid_type && types_[it->second->type].k == kind::named) {
                // The element may still be unresolved. Nothing is lost by that: run resolves all
                // of package_order_ afterwards, and a mistake in it is reported then.
                return types_.pointer_to(it->second->type);
              }
            }
            // Counts the pointers, slices and map values being entered. The count must come back
            // to its old value on return, because need_complete compares it with the depth stored
            // in type_path_.
            indirect_++;
            type_id elem = type_of(*p.elem);
            indirect_--;
            return types_.pointer_to(elem);
          },
          [&](const Tstruct& s) -> type_id {
            std::vector<Gotypes::field> fields;
            std::set<std::string_view> names;
            for (const field_decl& f : s.fields) {
              type_id ft = type_of(*f.type);
              // A struct holds its fields directly, so each field's type must be complete; behind
              // a pointer it need not be.
              need_complete(ft, nullptr, f.loc);
              if (f.names.empty()) not_yet(f.loc, "embedded fields");
              for (const ident& n : f.names) {
                // Blank fields may repeat. Other names must differ across the whole struct, also
                // between names that share one type, as in a, a int.
                if (n.name != "_" && !names.insert(n.name).second)
                  fail(n.loc, std::string(n.name) + " redeclared");
                fields.push_back(Gotypes::field{n.name, ft, false, 0});
              }
            }
            return types_.struct_of(std::move(fields));
          },
          [&](const Tslice& sl) -> type_id {
            // as behind a pointer, the element need not be complete ([]T inside T)
            if (const auto* n = std::get_if<Tname>(&sl.elem->desc); n && n->pkg.name.empty()) {
              const auto* l = locals_.find(n->name.name);
              auto it = package_scope_.find(n->name.name);
              // The same conditions as for a pointer: the name must be the package's and not
              // hidden by a local one, and must have the id of a defined type.
              if (!(l && l->bound) && it != package_scope_.end() && it->second->k == object_kind::type &&
                  it->second->type != Gotypes::invalid_type && types_[it->second->type].k == kind::named) {
                return types_.slice_of(it->second->type);
              }
            }
            indirect_++;
            type_id elem = type_of(*sl.elem);
            indirect_--;
            return types_.slice_of(elem);
          },
          [&](const Tarray& a) -> type_id {
            if (!a.len) fail(t.loc, "invalid use of [...] array (outside a composite literal)");
            int64_t n = array_length(*a.len);
            type_id elem = type_of(*a.elem);
            // An array holds its elements directly and array_type asks for their size in words, so
            // an unfinished element type cannot be used.
            need_complete(elem, nullptr, a.elem->loc);
            return array_type(elem, n, t.loc);
          },
          [&](const Tmap& m) -> type_id {
            type_id key = type_of(*m.key);
            // The key must be complete before it is tested, since whether a type can be compared
            // depends on what it is made of.
            need_complete(key, nullptr, m.key->loc);
            if (!types_.comparable(key)) fail(m.key->loc, "invalid map key type " + types_.to_string(key));
            // as behind a pointer, the value need not be complete (map[int]T inside T)
            indirect_++;
            type_id value = type_of(*m.value);
            indirect_--;
            return types_.map_of(key, value);
          },
          [&](const Tfunc&) -> type_id { not_yet(t.loc, "function types"); },
          [&](const Tinterface&) -> type_id { not_yet(t.loc, "interfaces"); },
          [&](const Tchan&) -> type_id { not_yet(t.loc, "channels"); },
          [&](const Tparen& p) -> type_id { return type_of(*p.inner); },
      },
      t.desc);
}

// ---- methods ----

// The length of [n]T: a constant representable by int, not negative (Go's words).
int64_t checker::array_length(const Goast::expr& e) {
  // A plain name is looked at before it is evaluated, to give Go's particular messages for an
  // unknown name and for one that is not a constant. Other expressions go straight to value.
  if (const auto* id = std::get_if<Eident>(&e.desc)) {
    const object* o = lookup(id->id.name);
    if (!o) fail(e.loc, "undeclared name " + std::string(id->id.name) + " for array length");
    if (o->k != object_kind::const_) fail(e.loc, "invalid array length " + std::string(id->id.name));
  }
  operand x = value(e);
  if (x.m != mode::constant) fail(e.loc, "array length " + describe(x) + " must be constant");
  if (!types_.is_integer(x.type)) fail(e.loc, "array length " + describe(x) + " must be integer");
  // The order of the tests matters: value is read only once the operand is known to be a constant,
  // and i only once its type is known to be an integer one.
  if (x.value->i < 0 || !constants::representable(types_, *x.value, Gotypes::int_type))
    fail(e.loc, "invalid array length " + describe(x));
  default_of(x);
  return int64_t(x.value->i);
}

// [n]T, its words within what SPIM's memory holds.
type_id checker::array_type(type_id elem, int64_t n, const location& loc) {
  // The product is taken in 128 bits so that it cannot wrap round before it is compared. The limit
  // itself is allowed: elements of 4 words may number 16,777,216, which is 2^26 / 4. An element of
  // no words counts as one, so that the length stays bounded there too.
  if (__int128(n) * std::max(1, types_.words(elem)) > (int64_t(1) << 26)) not_yet(loc, "arrays of more than 2^26 words");
  return types_.array_of(elem, n);
}

// Puts each method in the table of its receiver's type, which calls are checked against; run
// therefore does this before it resolves the remaining declarations.
void checker::attach_methods() {
  for (object* o : package_order_) {
    if (o->k != object_kind::func || !o->func->recv) continue;
    const func_decl& f = *o->func;
    const param_decl& r = *f.recv;
    const type_expr* rt = r.type;
    bool pointer = false;
    // One pointer is taken off. With **T, what remains is still a pointer and not a name, and is
    // refused just below.
    if (const auto* p = std::get_if<Tpointer>(&rt->desc)) {
      pointer = true;
      rt = p->elem;
    }
    const auto* n = std::get_if<Tname>(&rt->desc);
    if (!n || !n->pkg.name.empty()) fail(rt->loc, "invalid receiver type");
    // lookup also resolves the type, so its underlying type and fields are known for the tests
    // that follow.
    object* t = lookup(n->name.name);
    if (!t) fail(n->name.loc, "undefined: " + std::string(n->name.name));
    // A predeclared type such as int is not of kind named and is refused. An alias of a defined
    // type passes, because its type id is that of the defined type.
    if (t->k != object_kind::type || types_[t->type].k != kind::named)
      fail(n->name.loc, "cannot define new methods on non-local type " + std::string(n->name.name));
    // Reached for a defined type whose underlying type is a pointer, as in type P *int.
    if (types_.kind_of(t->type) == kind::pointer)
      fail(n->name.loc, "invalid receiver type " + std::string(n->name.name) + " (pointer or interface type)");
    out_->defs[&n->name] = t;
    // Names are compared without regard to the kind of receiver, so a method on T and one on *T
    // may not share a name.
    for (const auto& m : types_[t->type].methods)
      if (m.name == f.name.name)
        fail(f.name.loc, std::string(n->name.name) + "." + std::string(f.name.name) + " redeclared in this block");
    const auto& fields = types_[types_.underlying(t->type)].fields;
    for (const auto& fl : fields)
      if (fl.name == f.name.name)
        fail(f.name.loc, "field and method with the same name " + std::string(f.name.name));
    // Resolving gives o the signature that add_method stores. It may add new types to the table,
    // so the tests that hold references into it are done first.
    resolve(o);
    types_.add_method(t->type, Gotypes::method{f.name.name, &f, pointer, o->type});
  }
}

// ---- package variables: Go initialises each after the variables its
// value refers to, directly or through the functions it calls ----

namespace {

// The package-level objects an expression or a function body refers to.
struct references {
  const info& in;
  std::vector<const object*> out;
  void expr(const Goast::expr* e) {
    if (!e) return;
    const expr_info* x = in.exprs.find(e);
    // Constants, types and local variables are left out, since they play no part in the order of
    // initialisation.
    if (x && x->obj && (x->obj->global || x->obj->k == object_kind::func)) out.push_back(x->obj);
    if (x && x->sel && x->sel->method) {
      // A selected method is known by its declaration alone, so its function object is found by
      // comparing declarations. Calling x.m() then leads to whatever m's body refers to.
      for (const object& o : in.objects)
        if (o.k == object_kind::func && o.func == x->sel->method->decl) out.push_back(&o);
    }
    std::visit(overloaded{[](const Eident&) {}, [](const Eint&) {}, [](const Efloat&) {}, [](const Eimag&) {},
                          [](const Erune&) {}, [](const Estring&) {}, [&](const Eparen& p) { expr(p.x); },
                          [&](const Eunary& u) { expr(u.x); },
                          [&](const Ebinary& b) {
                            expr(b.x);
                            expr(b.y);
                          },
                          [&](const Ecall& c) {
                            expr(c.fun);
                            for (auto a : c.args) expr(a);
                          },
                          [&](const Eselector& s) { expr(s.x); },
                          [&](const Eindex& i) {
                            expr(i.x);
                            expr(i.index);
                          },
                          [&](const Eslice& s) {
                            expr(s.x);
                            expr(s.lo);
                            expr(s.hi);
                            expr(s.max);
                          },
                          [&](const Etype_assert& t) { expr(t.x); },
                          [&](const Ecomposite& c) {
                            for (const element& el : c.elements) {
                              expr(el.key);
                              expr(el.value);
                            }
                          },
                          [](const Efunc_lit&) {}, [](const Etype&) {}},
               e->desc);
  }
  void stmt(const Goast::stmt* s);
  void stmts(const stmt_list& l) {
    for (auto s : l) stmt(s);
  }
};

// Optional parts, such as the else of an if or the condition of a for, may be null; stmt and expr
// both accept that, so the callers need not test.
void references::stmt(const Goast::stmt* s) {
  if (!s) return;
  std::visit(overloaded{[](const Sempty&) {}, [&](const Sexpr& x) { expr(x.x); },
                        [&](const Ssend& x) {
                          expr(x.chan);
                          expr(x.value);
                        },
                        [&](const Sincdec& x) { expr(x.x); },
                        [&](const Sassign& a) {
                          // The left side counts as well: a function that only assigns to a
                          // package variable still refers to it.
                          for (auto e : a.lhs) expr(e);
                          for (auto e : a.rhs) expr(e);
                        },
                        [&](const Sdecl& d) {
                          for (const value_entry& v : d.decl->values)
                            for (auto e : v.values) expr(e);
                        },
                        [&](const Sblock& b) { stmts(b.stmts); },
                        [&](const Sif& i) {
                          stmt(i.init);
                          expr(i.cond);
                          stmt(i.then);
                          stmt(i.else_);
                        },
                        [&](const Sfor& f) {
                          stmt(f.init);
                          expr(f.cond);
                          stmt(f.post);
                          stmt(f.body);
                        },
                        [&](const Srange& r) {
                          expr(r.key);
                          expr(r.value);
                          expr(r.x);
                          stmt(r.body);
                        },
                        [&](const Sswitch& w) {
                          stmt(w.init);
                          expr(w.tag);
                          for (const case_clause& c : w.clauses) {
                            for (auto e : c.exprs) expr(e);
                            stmts(c.body);
                          }
                        },
                        [&](const Stype_switch&) {}, [&](const Slabeled& l) { stmt(l.body); }, [](const Sbranch&) {},
                        [&](const Sreturn& r) {
                          for (auto e : r.results) expr(e);
                        },
                        [&](const Sgo& g) { expr(g.call); }, [&](const Sdefer& d) { expr(d.call); },
                        [](const Sselect&) {}},
             s->desc);
}

}  // namespace

void checker::order_globals() {
  // no package variable: nothing to order (the walk of every body below
  // was a seventh of the checking of many.go, 2,246 functions)
  bool any_var = false;
  for (const object* o : package_order_) any_var = any_var || o->k == object_kind::var;
  if (!any_var) return;
  // what each variable's value and each function's body refers to
  std::unordered_map<const object*, std::vector<const object*>> refs;
  std::unordered_map<const object*, Goast::expr_ptr> init_of;
  for (const auto& [o, e] : out_->global_inits) init_of[o] = e;
  for (object* o : package_order_) {
    references r{*out_, {}};
    if (o->k == object_kind::var) {
      auto it = init_of.find(o);
      if (it != init_of.end()) r.expr(it->second);
    } else if (o->k == object_kind::func) {
      r.stmt(o->func->body);
    } else {
      // Constants and types get no entry, and the walk does not meet them either, as references
      // leaves them out.
      continue;
    }
    refs[o] = std::move(r.out);
  }
  // the variables each depends on: those its value refers to, directly or
  // through the functions it calls (not through other variables)
  std::vector<const object*> all_vars;
  for (object* o : package_order_)
    if (o->k == object_kind::var) all_vars.push_back(o);
  std::unordered_map<const object*, size_t> var_number;
  for (size_t k = 0; k < all_vars.size(); k++) var_number[all_vars[k]] = k;
  std::vector<std::vector<size_t>> deps(all_vars.size());  // each once
  // The stamp is k + 1 because a new entry starts at 0, which thus means not met yet. A stamp left
  // by an earlier variable differs from the present one, so the map need not be cleared between
  // walks, and functions that call each other do not make the walk endless.
  std::unordered_map<const object*, size_t> seen_for;  // the walk that last met an object (var number + 1)
  std::vector<const object*> todo;
  for (size_t k = 0; k < all_vars.size(); k++) {
    const object* v = all_vars[k];
    todo.assign(refs[v].begin(), refs[v].end());
    while (!todo.empty()) {
      const object* x = todo.back();
      todo.pop_back();
      size_t& seen = seen_for[x];
      if (seen == k + 1) continue;
      seen = k + 1;
      // The walk stops at a variable: that one waits for its own dependencies, so waiting for it
      // is enough.
      if (x->k == object_kind::var) {
        deps[k].push_back(var_number.at(x));
        continue;
      }
      for (const object* y : refs[x]) todo.push_back(y);
    }
    // Catches var x = f() where f's body reads x. resolve cannot see this loop, as it looks at the
    // signature of f and not at its body.
    for (size_t d : deps[k])
      if (d == k) fail(v->decl, "initialization loop for " + std::string(v->name));
  }
  // repeatedly the first variable in declaration order whose dependencies
  // are all initialised: the ready ones in a heap by that order, each
  // counting the dependencies it still waits for (a scan of all the
  // variables for each was quadratic: 8,000 variables took 1.5 s)
  std::vector<size_t> waiting(all_vars.size());
  std::vector<std::vector<size_t>> dependents(all_vars.size());
  std::priority_queue<size_t, std::vector<size_t>, std::greater<size_t>> ready;
  for (size_t k = 0; k < all_vars.size(); k++) {
    waiting[k] = deps[k].size();
    for (size_t d : deps[k]) dependents[d].push_back(k);
    if (waiting[k] == 0) ready.push(k);
  }
  std::vector<std::pair<const object*, Goast::expr_ptr>> ordered;
  std::unordered_set<Goast::expr_ptr> initialisers;  // those in `ordered`
  // With var a = b, var b = 1, var c = 2, a waits for one variable, and b and c are ready. b is
  // taken first and frees a, which then comes before c by its declaration, so the order is b, a,
  // c.
  while (!ready.empty()) {
    size_t k = ready.top();
    ready.pop();
    const object* v = all_vars[k];
    out_->globals.push_back(v);
    auto it = init_of.find(v);
    // a multi-value initialiser is run once, for its first variable
    if (it != init_of.end() && initialisers.insert(it->second).second) ordered.emplace_back(v, it->second);
    for (size_t d : dependents[k])
      if (--waiting[d] == 0) ready.push(d);
  }
  // Variables that wait for each other do not reach zero and stay out of the heap. If a's function
  // reads b and b's reads a, each waits for one, the heap starts empty and fewer variables come
  // out than there are.
  if (out_->globals.size() < all_vars.size())
    fail(all_vars.front()->decl, "initialization loop for " + std::string(all_vars.front()->name));
  // The index is the variable's place in the order of initialisation, not of declaration.
  // Variables without an initialiser are numbered too.
  for (size_t k = 0; k < out_->globals.size(); k++) const_cast<object*>(out_->globals[k])->index = int32_t(k);
  out_->global_inits = std::move(ordered);
}

// ---- the whole file ----

void checker::check_bodies() {
  for (object* o : package_order_) {
    if (o->k != object_kind::func) continue;
    function_info& fi = out_->functions.emplace_back();
    fi.decl = o->func;
    fi.signature = o->type;
    check_function(*o->func, fi);
  }
}

// Collecting comes first so that a declaration can refer to a later one. Resolving all of
// package_order_ also checks what nothing refers to, and gives the package variables the types the
// bodies need. order_globals comes after the bodies, whose records it reads.
std::unique_ptr<info> checker::run() {
  if (file_.package.name != "main") fail(file_.package.loc, "package " + std::string(file_.package.name) + " is not a main package");
  for (const decl& d : file_.decls) collect(d);
  attach_methods();  // before any value is checked, which may call a method
  for (object* o : package_order_) resolve(o);
  check_bodies();
  order_globals();
  auto m = package_scope_.find("main");
  // A missing main has no place in the source, hence the position {0, 0}. The test comes last, so
  // that mistakes in the declarations and bodies are reported before it.
  if (m == package_scope_.end() || m->second->k != object_kind::func) fail({0, 0}, "function main is undeclared in the main package");
  out_->main = m->second->func;
  if (fmt_package_ && !fmt_used_) fail(fmt_import_, "imported and not used: \"fmt\"");
  // Hands the result to the caller and leaves the checker without it, so run can be called once
  // for each checker.
  return std::move(out_);
}

// The checker is gone when this returns, but the result still points into f, at function
// declarations, identifiers and initialisers, so f must live at least as long as the result.
std::unique_ptr<info> check(const file& f, std::string_view source) { return checker(f, source).run(); }

}  // namespace Gocheck
