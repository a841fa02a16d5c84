// The program tree of Go mode (kivc --go): the syntax of the Go that small
// programs are written in, as Go's parser sees it, before any checking.
//
// Plain data, as the default mode's tree (kivast.hpp): records and
// std::variant alternatives, built once by the parser (goparser.hpp) and
// never changed afterwards; children are `const` pointers into the node
// pool of the file, lists are views into it, names are views of the source,
// literal bytes live in the pool. Every node has its source span (byte
// offsets; lines and columns come from the file's line_map).
//
// The tree holds constructs that the later checking refuses (channels,
// goroutines, function literals, ...): the parser accepts Go's syntax, and
// the checker says what Go mode does not take yet, at the construct.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "kivast.hpp"

namespace Goast {

using Kivast::location;
using Kivast::node_list;
using Kivast::str_ref;

struct ident {
  location loc;
  str_ref name;
};

struct expr;
struct stmt;
struct type_expr;
using expr_ptr = const expr*;
using stmt_ptr = const stmt*;
using type_ptr = const type_expr*;
using expr_list = node_list<expr_ptr>;
using stmt_list = node_list<stmt_ptr>;

// ---- operators ----
// Binary operators in Go's precedence classes (5 highest): * / % << >> & &^
// (5), + - | ^ (4), == != < <= > >= (3), && (2), || (1).
enum class binary_op : uint8_t {
  mul, div, rem, shl, shr, and_, and_not,  // 5
  add, sub, or_, xor_,                     // 4
  eq, ne, lt, le, gt, ge,                  // 3
  land,                                    // 2
  lor,                                     // 1
};
// Unary operators: + - ! ^ * & <- (`*` is a dereference, `&` the address).
enum class unary_op : uint8_t { plus, neg, not_, complement, deref, addr, recv };
// The assignment forms: `=`, `:=`, and every `op=`.
enum class assign_op : uint8_t {
  assign, define,
  mul, div, rem, shl, shr, and_, and_not, add, sub, or_, xor_,
};

// ---- types as written ----
struct field_decl;
struct param_decl;

struct Tname {  // int, string, MyType (a possibly qualified name: pkg.T)
  ident pkg;    // empty name when unqualified
  ident name;
};
struct Tpointer {
  type_ptr elem;
};
struct Tstruct {
  node_list<field_decl> fields;
};
struct Tslice {
  type_ptr elem;
};
struct Tarray {
  expr_ptr len;  // null for [...]T
  type_ptr elem;
};
struct Tmap {
  type_ptr key;
  type_ptr value;
};
struct signature {
  node_list<param_decl> params;
  node_list<param_decl> results;
  bool variadic = false;  // the last parameter is ...T
};
struct Tfunc {
  signature sig;
};
struct Tinterface {
  node_list<field_decl> methods;  // each a name and a Tfunc, or an embedded type
};
struct Tchan {
  type_ptr elem;
};
struct Tparen {
  type_ptr inner;
};

using type_desc = std::variant<Tname, Tpointer, Tstruct, Tslice, Tarray, Tmap, Tfunc, Tinterface, Tchan, Tparen>;
struct type_expr {
  type_desc desc;
  location loc;
};

// A structure field or an interface method: names (none when embedded)
// and a type; a tag is kept as written.
struct field_decl {
  node_list<ident> names;
  type_ptr type;
  str_ref tag;
  location loc;
};
// A parameter or a result: its names (none when unnamed) and its type.
struct param_decl {
  node_list<ident> names;
  type_ptr type;
  bool ellipsis = false;  // ...T
  location loc;
};

// ---- expressions ----
struct Eident {
  ident id;
};
// An integer literal: the value when it fits in 64 bits unsigned (`big`
// otherwise: the checker reports the overflow from the text).
struct Eint {
  uint64_t value;
  bool big;
  str_ref text;
};
struct Efloat {  // 1.5, 1e9: kept for the checker's message
  str_ref text;
};
struct Eimag {
  str_ref text;
};
struct Erune {
  int32_t value;
};
struct Estring {
  str_ref value;  // the decoded bytes
};
struct Eparen {
  expr_ptr x;
};
struct Eunary {
  unary_op op;
  expr_ptr x;
};
struct Ebinary {
  binary_op op;
  expr_ptr x;
  expr_ptr y;
  location op_loc;
};
struct Ecall {
  expr_ptr fun;
  expr_list args;
  bool ellipsis = false;  // f(xs...)
};
struct Eselector {
  expr_ptr x;
  ident sel;
};
struct Eindex {
  expr_ptr x;
  expr_ptr index;
};
struct Eslice {
  expr_ptr x;
  expr_ptr lo, hi, max;  // null when omitted
  bool three = false;    // x[lo:hi:max]
};
struct Etype_assert {  // x.(T), x.(type)
  expr_ptr x;
  type_ptr type;  // null for .(type)
};
// One element of a composite literal: `key: value` or `value`.
struct element {
  expr_ptr key;  // null without a key
  expr_ptr value;
};
struct Ecomposite {
  type_ptr type;  // null when elided inside an outer literal
  node_list<element> elements;
  location lbrace;
};
struct Efunc_lit {
  signature sig;
  stmt_ptr body;
};
// A type where an expression stands: a conversion's or a make's operand
// ([]byte(s), make([]int, n), new(T)) or an operand of `*T(x)`.
struct Etype {
  type_ptr type;
};

using expr_desc = std::variant<Eident, Eint, Efloat, Eimag, Erune, Estring, Eparen, Eunary, Ebinary, Ecall, Eselector,
                               Eindex, Eslice, Etype_assert, Ecomposite, Efunc_lit, Etype>;
struct expr {
  expr_desc desc;
  location loc;
  uint32_t id = 0;  // the parser numbers the file's expressions from 0 (side tables index by it)
};

// ---- declarations ----
// A `const` or `var` entry: names, an optional type and the values. In a
// const group an entry without type and values repeats the previous one's
// (the parser leaves them empty; `iota` is the entry's index in its group).
struct value_entry {
  node_list<ident> names;
  type_ptr type;  // null when none
  expr_list values;
  int32_t iota = 0;
  location loc;
};
struct type_entry {
  ident name;
  bool alias = false;  // type A = B
  type_ptr type;
  location loc;
};
struct import_entry {
  ident name;  // empty when none
  str_ref path;
  location loc;
};

enum class decl_kind : uint8_t { const_, var, type, import };
// const/var/type/import, alone or as a group.
struct gen_decl {
  decl_kind kind;
  node_list<value_entry> values;   // const, var
  node_list<type_entry> types;     // type
  node_list<import_entry> imports; // import
  bool grouped = false;
  location loc;
};
struct func_decl {
  const param_decl* recv;  // null for a function
  ident name;
  signature sig;
  stmt_ptr body;  // a Sblock; null for a declaration without body
  location loc;
};

// ---- statements ----
struct Sempty {};
struct Sexpr {
  expr_ptr x;
};
struct Ssend {
  expr_ptr chan;
  expr_ptr value;
};
struct Sincdec {
  expr_ptr x;
  bool inc;
};
struct Sassign {
  expr_list lhs;
  assign_op op;
  expr_list rhs;
  location op_loc;
};
struct Sdecl {  // const, var or type inside a function
  const gen_decl* decl;
};
struct Sblock {
  stmt_list stmts;
  location rbrace;
};
struct Sif {
  stmt_ptr init;  // null when none
  expr_ptr cond;
  stmt_ptr then;  // a Sblock
  stmt_ptr else_; // null, a Sblock or a Sif
};
struct Sfor {
  stmt_ptr init;  // each null when none
  expr_ptr cond;
  stmt_ptr post;
  stmt_ptr body;
};
struct Srange {
  expr_ptr key;    // null when none
  expr_ptr value;  // null when none
  bool define = false;  // :=
  expr_ptr x;
  stmt_ptr body;
};
// One clause of a switch: its expressions (none for default) and body.
struct case_clause {
  expr_list exprs;
  bool is_default = false;
  stmt_list body;
  location loc;
};
struct Sswitch {
  stmt_ptr init;  // null when none
  expr_ptr tag;   // null for a switch without tag
  node_list<case_clause> clauses;
  location rbrace;
};
struct Stype_switch {  // switch [x :=] y.(type)
  stmt_ptr init;
  ident bind;  // empty name when none
  expr_ptr x;
  node_list<case_clause> clauses;  // exprs hold Etype nodes (or nil)
};
struct Slabeled {
  ident label;
  stmt_ptr body;
};
enum class branch_kind : uint8_t { break_, continue_, goto_, fallthrough };
struct Sbranch {
  branch_kind kind;
  ident label;  // empty name when none
};
struct Sreturn {
  expr_list results;
};
struct Sgo {
  expr_ptr call;
};
struct Sdefer {
  expr_ptr call;
};
struct Sselect {};

using stmt_desc = std::variant<Sempty, Sexpr, Ssend, Sincdec, Sassign, Sdecl, Sblock, Sif, Sfor, Srange, Sswitch,
                               Stype_switch, Slabeled, Sbranch, Sreturn, Sgo, Sdefer, Sselect>;
struct stmt {
  stmt_desc desc;
  location loc;
};

// A top-level declaration.
using decl = std::variant<const gen_decl*, const func_decl*>;

// Owner of every node of one file.
class node_pool {
 public:
  template <class T, class... A>
  const T* make(A&&... a) {
    return new (store_.alloc<T>(1)) T{std::forward<A>(a)...};
  }
  template <class T>
  node_list<T> make_list(const std::vector<T>& items) {
    if (items.empty()) return node_list<T>();
    T* out = store_.alloc<T>(items.size());
    for (size_t k = 0; k < items.size(); k++) new (out + k) T(items[k]);
    return node_list<T>(out, items.size());
  }
  str_ref make_str(std::string_view text) {
    if (text.empty()) return str_ref();
    char* out = store_.alloc<char>(text.size());
    std::memcpy(out, text.data(), text.size());
    return str_ref(out, text.size());
  }

 private:
  Kivast::arena store_;
};

struct file {
  ident package;
  uint32_t expressions = 0;  // the number of expressions (their ids are below it)
  std::vector<decl> decls;  // imports first, as written
  std::shared_ptr<node_pool> pool;
  std::shared_ptr<const Kivast::line_map> lines = std::make_shared<Kivast::line_map>();
};

}  // namespace Goast
