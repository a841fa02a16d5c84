// The checker's state and its parts (gocheck.hpp says what it computes):
// gocheck.cpp the package's declarations, gocheck_expr.cpp expressions,
// gocheck_stmt.cpp statements and bodies, gocheck_const.cpp constant
// arithmetic.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "../support/scoped_names.hpp"
#include "../support/stack_guard.hpp"
#include "gocheck.hpp"

namespace Gocheck {

using Gotypes::type_id;
using Kivast::location;

[[noreturn]] void fail(const location& loc, std::string msg);
// A construct Go has and Go mode does not take yet.
[[noreturn]] void not_yet(const location& loc, std::string_view what);

// An operand while it is checked: what expr_info records, before an untyped
// value gets its final type.
struct operand {
  mode m = mode::value;
  type_id type = Gotypes::invalid_type;
  const constant* value = nullptr;
  const object* obj = nullptr;
  Goast::expr_ptr e = nullptr;
};

// Constant arithmetic (gocheck_const.cpp).
namespace constants {
// Whether v fits type t (an integer type or untyped); sets *out to v
// converted (wrapped never: Go refuses what does not fit).
bool representable(const Gotypes::universe& u, const constant& v, type_id t);
std::string to_string(const constant& v);
}  // namespace constants

class checker {
 public:
  checker(const Goast::file& f, std::string_view source);
  std::unique_ptr<info> run();

 private:
  friend struct stmt_context;
  const Goast::file& file_;
  std::string_view source_;  // for the text of literals in messages
  std::unique_ptr<info> out_;
  Gotypes::universe& types_;
  Support::stack_guard guard_;

  // ---- names ----
  std::unordered_map<std::string_view, object*> universe_scope_;
  std::unordered_map<std::string_view, object*> package_scope_;
  Support::scoped_names<object*> locals_;
  object* fmt_package_ = nullptr;
  bool fmt_used_ = false;
  location fmt_import_{-1, -1};
  // the objects of package-level declarations, and their declarations
  struct pending {
    enum class what : uint8_t { type, const_, var, func } w;
    const Goast::type_entry* type = nullptr;
    const Goast::value_entry* entry = nullptr;  // const, var
    const Goast::value_entry* const_source = nullptr;  // const: the entry giving the type and values
    size_t index = 0;                          // const, var: the name's index in its entry
    const Goast::func_decl* func = nullptr;
    // named: a type met behind a pointer, its name made but not yet its
    // underlying type (resolved once the type being resolved is done)
    enum class state : uint8_t { unresolved, named, resolving, done } st = state::unresolved;
  };
  std::unordered_map<const object*, pending> pending_;
  // `var a, b = f()` at package level: f()'s results, checked once for all the names
  std::unordered_map<const Goast::value_entry*, type_id> multi_results_;
  std::vector<object*> package_order_;  // package-level objects in source order
  int64_t iota_ = -1;                   // the iota of the const entry being checked, or -1
  // the type declarations being resolved, innermost last, each with the
  // number of pointers around it (a cycle through a pointer and a defined
  // type is no error)
  struct type_in_progress {
    const object* o;
    int indirect;
    bool alias;
  };
  std::vector<type_in_progress> type_path_;
  std::vector<object*> resolve_path_;  // the package-level declarations being resolved, innermost last
  int indirect_ = 0;  // pointers around the type being resolved

  // ---- the function being checked ----
  function_info* fn_ = nullptr;
  type_id fn_results_ = Gotypes::invalid_type;  // a tuple
  std::vector<object*> named_results_;
  std::vector<object*> fn_locals_;  // declared in the body: for the unused check
  // the depth of the block each local was declared in, and the current one
  std::unordered_map<const object*, int> depth_of_;
  int depth_ = 0;
  std::set<std::string_view> used_labels_;
 public:
  // A block's scope: its names go at its end.
  struct scope {
    checker& c;
    size_t mark;
    explicit scope(checker& ch) : c(ch), mark(ch.locals_.mark()) { c.depth_++; }
    ~scope() {
      c.locals_.restore(mark);
      c.depth_--;
    }
  };
 private:

  object* new_object(object_kind k, std::string_view name, type_id t, location decl);
  const constant* new_constant(constant c);
  object* lookup(std::string_view name);
  void declare_local(const Goast::ident& id, object* o);
  void declare_package(const Goast::ident& id, object* o);

  // ---- declarations (gocheck.cpp) ----
  void collect(const Goast::decl& d);
  void collect_gen(const Goast::gen_decl& g);
  void collect_func(const Goast::func_decl& f);
  void resolve(object* o);
  void resolve_type_decl(object* o, const pending& p);
  void resolve_const(object* o, const pending& p);
  void resolve_var(object* o, const pending& p);
  void resolve_func(object* o, const pending& p);
  type_id signature_of(const Goast::signature& s, const location& loc);
  // Fails when t (a named type or an alias being resolved, `o`) is not
  // complete yet: a type that contains itself. Go's message names the type
  // of the cycle declared first, at its declaration.
  void need_complete(type_id t, const object* o, const location& loc);
  void attach_methods();
  void order_globals();
  void check_bodies();
  void check_function(const Goast::func_decl& f, function_info& info);

 public:
  // ---- types (gocheck.cpp) ----
  type_id type_of(const Goast::type_expr& t);
  int64_t array_length(const Goast::expr& e);
  type_id array_type(type_id elem, int64_t n, const location& loc);
  const std::string& describe_type(type_id t);

  // ---- expressions (gocheck_expr.cpp) ----
  // The operand of e, checked; untyped values stay untyped.
  operand expr(const Goast::expr& e, type_id hint = Gotypes::invalid_type);
  // e as a single value (not a type, a package, a call without results...)
  operand value(const Goast::expr& e, type_id hint = Gotypes::invalid_type);
  // An operand expr() gave, as value() takes it (each expression is checked
  // once: checking one twice doubles the work at each level of nesting)
  operand single(const operand& x);
  // e assigned to a target of type t (`context`: "assignment", "argument
  // to f", ...): converts an untyped operand, checks assignability.
  void assign_to(operand& x, type_id t, std::string_view context);
  // Gives an untyped operand its default type (x := 1 gives int).
  void default_of(operand& x);
  void record(const Goast::expr& e, const operand& x);
  void set_type(const Goast::expr& e, type_id t);  // an untyped expression's final type
  std::string describe(const operand& x);
  std::string expr_text(const Goast::expr& e);
  bool assignable(const operand& x, type_id t);
  void convert_untyped(operand& x, type_id target);
  // An untyped integer constant operand taking the type t of the other
  // operand (of x op y, x op= y, a switch case): Go's "c overflows T" when
  // t cannot hold it.
  void check_fits(const operand& x, type_id t);

 private:
  operand ident_expr(const Goast::expr& e, const Goast::Eident& x);
  operand unary_expr(const Goast::expr& e, const Goast::Eunary& u, type_id hint);
  operand binary_expr(const Goast::expr& e, const Goast::Ebinary& b, type_id hint);
  operand shift_expr(const Goast::expr& e, const Goast::Ebinary& b, operand& x, operand& y);
  operand comparison(const Goast::expr& e, const Goast::Ebinary& b, operand& x, operand& y);
  operand call_expr(const Goast::expr& e, const Goast::Ecall& c);
  operand conversion(const Goast::expr& e, type_id t, const Goast::Ecall& c);
  operand builtin_call(const Goast::expr& e, const Goast::Ecall& c, builtin b);
  void call_args(const Goast::Ecall& c, type_id sig, std::string_view callee, const location& loc);
  operand selector_expr(const Goast::expr& e, const Goast::Eselector& s);
  operand index_expr(const Goast::expr& e, const Goast::Eindex& x);
  operand slice_expr(const Goast::expr& e, const Goast::Eslice& s);
  operand composite(const Goast::expr& e, const Goast::Ecomposite& c, type_id hint);
  operand slice_literal(const Goast::expr& e, const Goast::Ecomposite& c, type_id t);
  int64_t indexed_elements(const Goast::Ecomposite& c, type_id et, int64_t length);
  // Whether e calls a function (len of an array is then not a constant).
  bool calls_in(const Goast::expr& e);
  // The array a pointer to an array points to, or invalid_type.
  type_id array_behind(type_id t);
  void mark_escaping(const Goast::expr& e);
  operand map_literal(const Goast::expr& e, const Goast::Ecomposite& c, type_id t);
  bool is_map_index(const Goast::expr& e);
  operand constant_op(const Goast::expr& e, Goast::binary_op op, const operand& x, const operand& y, type_id t);
  void check_int_index(const Goast::expr& e, std::string_view what);
  void make_size(const Goast::expr& e);
  bool bytes_or_runes(type_id t);

 public:
  // ---- statements (gocheck_stmt.cpp) ----
  struct stmt_context {
    bool in_loop = false, in_switch = false;
    std::vector<std::pair<std::string_view, bool>>* labels = nullptr;  // enclosing labels: name, is a loop
  };
  void block(const Goast::stmt_list& l, const stmt_context& c);
  void stmt(const Goast::stmt& s, const stmt_context& c);
  void simple_stmt(const Goast::stmt* s, const stmt_context& c);
  void assign_stmt(const Goast::stmt& s, const Goast::Sassign& a);
  void define_stmt(const Goast::stmt& s, const Goast::Sassign& a);
  void local_decl(const Goast::gen_decl& g);
  void return_stmt(const Goast::stmt& s, const Goast::Sreturn& r);
  void switch_stmt(const Goast::stmt& s, const Goast::Sswitch& sw, const stmt_context& c);
  void for_stmt(const Goast::Sfor& f, const stmt_context& c);
  void branch_stmt(const Goast::stmt& s, const Goast::Sbranch& b, const stmt_context& c);
  bool terminating(const Goast::stmt& s);
  bool terminating_list(const Goast::stmt_list& l);
  // The target of an assignment (x, *p, p.f, `_`): its type, or invalid for
  // `_`. An assignment is no use of a variable; x op= y and x++ are (`use`).
  type_id target(const Goast::expr& e, bool use = false);
  // the values of `v1, v2 := e` or `= e`: the types of a multi-value call, or of each value
  // (each value checked once, with hints[k] for the k-th, as value() has it)
  std::vector<operand> values(const Goast::expr_list& l, size_t want, const location& loc, bool& from_call,
                              const std::vector<type_id>& hints = {});
};

}  // namespace Gocheck
