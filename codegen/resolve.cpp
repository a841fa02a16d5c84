/*
 * Builds the program-wide tables once, then walks one function at a time to tie names to
 * declarations and lay out its locals. The walk writes its findings into tables keyed by the
 * address of the tree node, and later questions about types are answered from those tables and the
 * node itself. The program tables must therefore be complete before a function is resolved, and
 * the tree must stay in place while the answers are in use.
 */
#include "resolve.hpp"

#include <variant>

#include "../support/overloaded.hpp"

namespace Resolve {

using namespace Kivast;
using Layout::kind;
using Support::overloaded;

namespace {
// Gives results() something to return by reference when the name is not found.
const std::vector<sty> no_results;
}

// Registers the structures and the functions (the last of each name wins),
// then lists the functions to translate.
program_info::program_info(const std::vector<decl>& decls) {
  // Functions are counted first so that both tables can be reserved at their full size.
  size_t nfuns = 0;
  for (const decl& d : decls) nfuns += std::holds_alternative<Dfunc>(d);
  funs_.reserve(nfuns);
  structs_.reserve(decls.size() - nfuns);
  for (size_t k = 0; k < decls.size(); k++)
    std::visit(overloaded{[this, k](const Dfunc& f) {
                            fun_info info;
                            for (const typ& t : f.f.results) info.results.push_back(Layout::of_typ(t));
                            info.decl = k;
                            funs_.add(f.f.fname.name, std::move(info));
                          },
                          [this](const Dstruct& s) { structs_.add(s.s); }},
               decls[k]);
  // Both tables are sealed after the last add and before the lookups of the loop below.
  funs_.seal();
  structs_.seal();
  // Counts down with an unsigned index, the test coming before the decrement. With functions f, g,
  // f at 0, 1, 2, the entry of f holds 2, so the list becomes 2, 1 and index 0 is passed over.
  for (size_t k = decls.size(); k-- > 0;)
    if (const auto* f = std::get_if<Dfunc>(&decls[k]))
      if (funs_.find(f->f.fname.name)->decl == k) emitted_.push_back(k);
}

const std::vector<sty>& program_info::results(std::string_view f) const {
  const fun_info* i = funs_.find(f);
  return i ? i->results : no_results;
}

sty program_info::call_type(std::string_view f) const {
  const auto& rs = results(f);
  if (rs.size() == 1) return rs[0];
  return rs.empty() ? sty{kind::int_, {}} : sty{};
}

// The walk over one function: binds each declaration, resolves each name
// and types each expression, children first.
class function_info::walker {
 public:
  walker(function_info& out, const program_info& prog, const Support::stack_guard& depth)
      : out_(out), prog_(prog), depth_(depth) {}

  // Binds the parameters and resolves the body; returns the frame size.
  int64_t function(const func_decl& fd) {
    // A parameter named _ is not bound but still uses up its position: in (a, _, b), b is at
    // offset 16, not 12.
    for (size_t k = 0; k < fd.params.size(); k++) {
      const auto& [id, t] = fd.params[k];
      if (id.name != "_") bind(id.name, variable{Layout::param_offset(k), Layout::of_typ(t)});
    }
    seq(fd.body);
    // The body's own scope is already closed here; this drops the parameters' bindings.
    out_.scopes_.restore(0);
    // Slots are not reused when a block ends, so the count of all locals gives the size: three
    // locals take 12 bytes.
    return Layout::word * locals_;
  }

 private:
  // Scopes hold an index into the variable list, not a pointer, since the list may move as it
  // grows.
  void bind(std::string_view name, variable v) {
    out_.variables_.push_back(v);
    auto& e = out_.scopes_.get(name);
    out_.scopes_.bind(e, uint32_t(out_.variables_.size() - 1));
  }

  // A new local slot for `name`; returns its index.
  uint32_t declare(std::string_view name, sty t) {
    // The counter goes up first, so the first local is at -4. The name _ gets a slot here too,
    // unlike among parameters.
    bind(name, variable{Layout::local_offset(++locals_), t});
    return uint32_t(out_.variables_.size() - 1);
  }

  // Restoring the mark brings back outer variables that the block's declarations had hidden.
  void seq(const instr_list& l) {
    size_t mark = out_.scopes_.mark();
    for (const instr* i : l) instr_(*i);
    out_.scopes_.restore(mark);
  }

  // Resolves the names of e and the fields it reads.
  void expr_(const expr& e) {
    // expr_ and instr_ carry the recursion over the tree, so each checks the stack depth on entry.
    depth_.check();
    std::visit(overloaded{[](const Enil&) {}, [](const Eint&) {}, [](const Ebool&) {}, [](const Estring&) {},
                          [this](const Eunop& u) { expr_(*u.e); },
                          [this](const Ebinop& b) {
                            expr_(*b.e1);
                            expr_(*b.e2);
                          },
                          [this, &e](const Eident& x) { ident_(e, x.id.name); },
                          [this, &e](const Edot& d) {
                            // The base must be walked first: for a.b.c, the type of a.b is read
                            // from the fact recorded when a.b was visited.
                            expr_(*d.e);
                            out_.facts_[&e].field = prog_.structs().field_of(out_.type_of(*d.e), d.field.name);
                          },
                          [](const Enew&) {}, [this](const Ecall& c) { exprs(c.args); },
                          [this](const Eprint& p) { exprs(p.args); }},
               e.edesc);
  }

  void exprs(const expr_list& l) {
    for (const expr* e : l) expr_(*e);
  }

  // An unbound name records no fact, and variable_of then falls back to its default.
  void ident_(const expr& e, std::string_view name) {
    const auto* s = out_.scopes_.find(name);
    if (s && s->bound) out_.facts_[&e].decl = *s->bound;
  }

  void instr_(const instr& i) {
    depth_.check();
    std::visit(overloaded{[this](const Iassign& a) {
                            exprs(a.lhs);
                            exprs(a.rhs);
                          },
                          [this](const Iincr& x) { expr_(*x.e); }, [this](const Idecr& x) { expr_(*x.e); },
                          [this](const Iif& x) {
                            expr_(*x.cond);
                            seq(x.then_);
                            seq(x.else_);
                          },
                          [this](const Ifor& x) {
                            // The condition is resolved outside the body's scope, so it cannot see
                            // what the body declares.
                            expr_(*x.cond);
                            seq(x.body);
                          },
                          [this](const Iblock& x) { seq(x.body); }, [this, &i](const Ivar& v) { var(i, v); },
                          [this](const Ireturn& r) { exprs(r.values); }, [this](const Iexpr& x) { expr_(*x.e); }},
               i.idesc);
  }

  // var / := : the names are bound before the initialisation when a type is
  // written, after its values otherwise.
  void var(const instr& node, const Ivar& v) {
    const Iassign* init = v.init.empty() ? nullptr : std::get_if<Iassign>(&v.init.front()->idesc);
    if (v.ty || !init) {
      sty t = v.ty ? Layout::of_typ(*v.ty) : sty{};
      declare_all(node, v, [&](size_t) { return t; });
      for (const instr* i : v.init) instr_(*i);
      return;
    }
    // In x := x + 1 the right-hand x is resolved while the outer x is still bound; the left-hand
    // one, after the declaration, gets the new slot.
    exprs(init->rhs);
    const std::vector<sty>& ts = init_types(*init, v.ids.size());
    declare_all(node, v, [&](size_t k) { return ts[k]; });
    exprs(init->lhs);
    // Starts at 1 because the first instruction, the assignment, was walked piece by piece above.
    for (size_t k = 1; k < v.init.size(); k++) instr_(*v.init[k]);
  }

  template <class T>
  void declare_all(const instr& node, const Ivar& v, T type_of) {
    for (size_t k = 0; k < v.ids.size(); k++) {
      uint32_t idx = declare(v.ids[k].name, type_of(k));
      // Recording the first index is enough: the names are declared one after another, so if the
      // first is variable 3, the second is 4.
      if (k == 0) out_.facts_[&node].decl = idx;
    }
  }

  // The types of the names of `x, y := values`: the results of one call, or
  // the values' own types (in a vector of the state, valid until the next
  // call).
  const std::vector<sty>& init_types(const Iassign& a, size_t n) {
    std::vector<sty>& ts = out_.init_types_;
    // Every name starts with the unknown type, so names without a matching value still have an
    // entry to read.
    ts.assign(n, sty{});
    // With results int and bool, a, b := f() gives a int and b bool. A single name goes to the
    // loop below, where type_of handles the call.
    if (a.rhs.size() == 1 && n != 1) {
      if (const auto* c = std::get_if<Ecall>(&a.rhs[0]->edesc)) {
        const auto& rs = prog_.results(c->f.name);
        for (size_t k = 0; k < n && k < rs.size(); k++) ts[k] = rs[k];
      }
      return ts;
    }
    for (size_t k = 0; k < n && k < a.rhs.size(); k++) ts[k] = out_.type_of(*a.rhs[k]);
    return ts;
  }

  function_info& out_;
  const program_info& prog_;
  const Support::stack_guard& depth_;
  int64_t locals_ = 0;  // the local slots laid out so far
};

// Needs the facts of identifiers and field accesses, so the walk must have visited e before. It
// does not recurse into operands: an operator's type comes from the operator alone. The comparison
// with Bmod relies on the order of the enumeration, so an operator placed up to Bmod is typed int
// and one after it bool.
sty function_info::type_of(const expr& e) const {
  return std::visit(
      overloaded{[](const Enil&) { return sty{kind::nil, {}}; }, [](const Eint&) { return sty{kind::int_, {}}; },
                 [](const Ebool&) { return sty{kind::bool_, {}}; },
                 [](const Estring&) { return sty{kind::string_, {}}; },
                 [](const Eunop& u) { return sty{u.op == unop::Uneg ? kind::int_ : kind::bool_, {}}; },
                 [](const Ebinop& b) { return sty{b.op <= binop::Bmod ? kind::int_ : kind::bool_, {}}; },
                 [this, &e](const Eident&) { return variable_of(e).ty; },
                 [this, &e](const Edot&) { return field_of(e).ty; },
                 [](const Enew& n) { return sty{kind::ptr, n.sname}; },
                 [this](const Ecall& c) { return prog_->call_type(c.f.name); },
                 [](const Eprint&) { return sty{kind::int_, {}}; }},
      e.edesc);
}

// The program pointer is set before the walk because the walk itself calls type_of, which uses it
// for calls. It is kept afterwards, so prog must outlive later type queries. Clearing the tables
// makes variable indices start again at 0 for each function.
void function_info::resolve(const func_decl& fd, const program_info& prog, const Support::stack_guard& depth) {
  prog_ = &prog;
  facts_.clear();
  variables_.clear();
  scopes_.clear();
  frame_size_ = walker(*this, prog, depth).function(fd);
}

}  // namespace Resolve
