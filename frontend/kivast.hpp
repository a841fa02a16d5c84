// The program tree shared by every phase after the grammar.
//
// The tree is plain data: records and std::variant alternatives, built once by
// the parser and never changed afterwards. Children are held through `const`
// pointers into a node pool owned by the `program`; destroying the pool frees
// the nodes one by one without recursion, so even a tree a million levels deep
// is released safely.
#pragma once

#include <cstdint>
#include <new>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Kivast {

// A point in the source. The file name of every position is empty (the lexer is
// never given one), so it is not stored; `file_name()` returns it.
struct position {
  int64_t line = 1;        // counted from 1
  int64_t line_start = 0;  // byte offset of the first byte of that line
  int64_t offset = 0;      // byte offset of the point
  static const char* file_name() { return ""; }
  int64_t column() const { return offset - line_start; }
  bool operator==(const position&) const = default;
};

struct location {
  position loc_start;  // first byte of the first token
  position loc_end;    // just after the last byte of the last token
  bool operator==(const location&) const = default;
};

// ---- types ----
struct Tint {
  bool operator==(const Tint&) const = default;
};
struct Tbool {
  bool operator==(const Tbool&) const = default;
};
struct Tstring {
  bool operator==(const Tstring&) const = default;
};
struct Tptr {
  std::string name;  // the structure's name
  bool operator==(const Tptr&) const = default;
};
using typ = std::variant<Tint, Tbool, Tstring, Tptr>;

std::string typ_to_string(const typ& t);

struct ident {
  location loc;
  std::string name;
};

// ---- expressions ----
enum class unop { Uneg, Unot };
enum class binop { Badd, Bsub, Bmul, Bdiv, Bmod, Blt, Ble, Bgt, Bge, Beq, Bneq, Band, Bor };

struct expr;
using expr_ptr = const expr*;
using expr_list = std::vector<expr_ptr>;

struct Enil {};
struct Eint {
  int64_t value;
};
struct Ebool {
  bool value;
};
struct Estring {
  std::string value;  // the decoded bytes of the literal
};
struct Eunop {
  unop op;
  expr_ptr e;
};
struct Ebinop {
  binop op;
  expr_ptr e1;
  expr_ptr e2;
};
struct Eident {
  ident id;
};
struct Edot {
  expr_ptr e;
  ident field;
};
struct Enew {
  std::string sname;
};
struct Ecall {
  ident f;
  expr_list args;
};
struct Eprint {
  expr_list args;
};

using expr_desc = std::variant<Enil, Eint, Ebool, Estring, Eunop, Ebinop, Eident, Edot, Enew, Ecall, Eprint>;

struct expr {
  expr_desc edesc;
  location eloc;
};

// ---- statements ----
struct instr;
using instr_ptr = const instr*;
using instr_list = std::vector<instr_ptr>;

struct Iassign {
  expr_list lhs;
  expr_list rhs;
};
struct Iincr {
  expr_ptr e;
};
struct Idecr {
  expr_ptr e;
};
struct Iif {
  expr_ptr cond;
  instr_list then_;
  instr_list else_;
};
struct Ifor {
  expr_ptr cond;
  instr_list body;
};
struct Iblock {
  instr_list body;
};
struct Ivar {
  std::vector<ident> ids;
  std::optional<typ> ty;
  instr_list init;
};
struct Ireturn {
  expr_list values;
};
struct Iexpr {
  expr_ptr e;
};

using instr_desc = std::variant<Iassign, Iincr, Idecr, Iif, Ifor, Iblock, Ivar, Ireturn, Iexpr>;

struct instr {
  instr_desc idesc;
  location iloc;
};

// ---- declarations ----
using binding = std::pair<ident, typ>;

struct func_decl {
  ident fname;
  std::vector<binding> params;
  std::vector<typ> results;
  instr_list body;
};

struct struct_decl {
  ident sname;
  std::vector<binding> fields;
};

struct Dfunc {
  func_decl f;
};
struct Dstruct {
  struct_decl s;
};
using decl = std::variant<Dfunc, Dstruct>;

// Storage for nodes of one kind: fixed-size chunks that never move, so the
// pointers handed out stay valid; destruction visits the nodes one by one, so
// it never recurses, whatever the depth of the tree.
template <class T>
class chunked_store {
 public:
  chunked_store() = default;
  chunked_store(const chunked_store&) = delete;
  chunked_store& operator=(const chunked_store&) = delete;
  ~chunked_store() {
    for (size_t i = 0; i < chunks_.size(); i++) {
      size_t n = i + 1 < chunks_.size() ? chunk_size : used_;
      for (size_t k = 0; k < n; k++) chunks_[i][k].~T();
      ::operator delete(static_cast<void*>(chunks_[i]), std::align_val_t(alignof(T)));
    }
  }
  template <class... A>
  const T* make(A&&... args) {
    if (chunks_.empty() || used_ == chunk_size) {
      chunks_.reserve(chunks_.size() + 1);
      chunks_.push_back(static_cast<T*>(::operator new(sizeof(T) * chunk_size, std::align_val_t(alignof(T)))));
      used_ = 0;
    }
    T* p = new (chunks_.back() + used_) T{std::forward<A>(args)...};
    used_++;
    return p;
  }

 private:
  static constexpr size_t chunk_size = 1024;
  std::vector<T*> chunks_;
  size_t used_ = 0;  // nodes built in the last chunk
};

// Owner of every expression and statement node of one tree.
class node_pool {
 public:
  expr_ptr make_expr(expr_desc d, location l) { return exprs_.make(std::move(d), l); }
  instr_ptr make_instr(instr_desc d, location l) { return instrs_.make(std::move(d), l); }

 private:
  chunked_store<expr> exprs_;
  chunked_store<instr> instrs_;
};

struct program {
  bool imports_fmt = false;
  std::vector<decl> decls;
  std::shared_ptr<node_pool> pool;  // keeps the nodes of `decls` alive
};

// An internal failure carrying a text; the driver reports it as
// `Anomaly: Failure("text")`.
struct Failure {
  std::string msg;
};

}  // namespace Kivast
