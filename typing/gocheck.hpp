// The checker of Go mode: Go's rules on a Goast::file, and what the code
// generator reads of the program, computed once here: the type of every
// expression, the value of every constant, what every name denotes, how
// every selector resolves, and where every variable lives.
//
// It stops at the first error (in the order the program is checked: the
// package's declarations, then the function bodies in source order), with
// Go's wording (cmd/compile, Go 1.19).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../frontend/goast.hpp"
#include "../support/node_map.hpp"
#include "../support/numbered_map.hpp"
#include "gotypes.hpp"

namespace Gocheck {

// An error of Go's rules, at a place of the source.
struct Error {
  Kivast::location loc;
  std::string msg;
};

// A constant's exact value: a boolean, an integer (untyped integers are
// kept in 128 bits; beyond, the checker reports an overflow), a string.
struct constant {
  enum class kind : uint8_t { boolean, integer, string } k = kind::integer;
  bool b = false;
  __int128 i = 0;
  std::string s;
};

// The functions of the language and of package fmt that Go mode knows.
enum class builtin : uint8_t {
  len, cap, new_, make, append, copy, delete_, panic, print, println, recover, min_, max_,
  fmt_print, fmt_println, fmt_printf, fmt_sprint, fmt_sprintln, fmt_sprintf, fmt_errorf,
};

enum class object_kind : uint8_t { var, const_, type, func, builtin, package, nil };

// What a name denotes.
struct object {
  object_kind k = object_kind::var;
  std::string_view name;
  Gotypes::type_id type = Gotypes::invalid_type;
  Kivast::location decl{-1, -1};
  // var
  bool global = false;   // declared at package level
  bool escapes = false;  // its address is taken: it lives on the heap
  bool used = false;
  int32_t index = -1;    // its number among its function's variables, or among the globals
  // const
  const constant* value = nullptr;
  // func
  const Goast::func_decl* func = nullptr;
  // builtin
  builtin fn = builtin::len;
};

// How an expression may be used.
enum class mode : uint8_t {
  novalue,   // a call without results
  value,     // a value
  variable,  // an addressable value
  constant,  // a constant (`value` gives it)
  type,      // a type
  builtin,   // a built-in function (obj gives it)
  package,   // a package name (fmt)
  nil,       // nil
  multi,     // a call of several results (a tuple type)
};

// What the code generator needs of a selector x.f.
struct selection {
  enum class kind : uint8_t { field, method, package_member } k = kind::field;
  // field: the words from the structure's start; through `derefs` pointers
  // first (x.f with x a pointer: 1)
  int32_t word = 0;
  int32_t derefs = 0;
  // method: the named type and its method, and the adjustment of the
  // receiver (Go's automatic & and *)
  const Gotypes::method* method = nullptr;
  bool take_address = false;  // x.m() with m on *T and x an addressable T
  bool dereference = false;   // x.m() with m on T and x a *T
};

// (32 bytes: one for each expression of the file, made at once; the small
// fields first, so that no padding follows the last)
struct expr_info {
  Gotypes::type_id type = Gotypes::invalid_type;
  mode m = mode::value;
  bool conversion = false;          // a call that is a conversion T(x)
  const constant* value = nullptr;  // constant
  const object* obj = nullptr;      // identifiers, builtins, qualified names
  const selection* sel = nullptr;   // selectors
};

// A function's body and its variables (parameters first, then named
// results, then the locals in the order declared).
struct function_info {
  const Goast::func_decl* decl = nullptr;
  const object* receiver = nullptr;
  std::vector<const object*> vars;
  Gotypes::type_id signature = Gotypes::invalid_type;
};

struct info {
  Gotypes::universe types;
  Support::numbered_map<Goast::expr, expr_info> exprs;  // every expression
  Support::node_map<const object*> defs;      // identifiers declared -> what they denote (not those used: an expression's obj has it, a type name gives its type)
  std::vector<const object*> globals;         // package variables in initialisation order
  std::vector<std::pair<const object*, Goast::expr_ptr>> global_inits;  // (variable, value) in that order
  std::vector<function_info> functions;       // in source order, methods included
  const Goast::func_decl* main = nullptr;

  // The information of an expression (every expression of the file has one).
  const expr_info& of(const Goast::expr& e) const;
  // storage of the objects and constants made
  std::deque<object> objects;
  std::deque<constant> constants;
  std::deque<selection> selections;
};

// Checks the file (parsed from `source`); throws Error at the first error.
std::unique_ptr<info> check(const Goast::file& f, std::string_view source);

}  // namespace Gocheck
