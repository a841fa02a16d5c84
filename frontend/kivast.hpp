// The program tree shared by every phase after the grammar.
//
// The tree is plain data: records and std::variant alternatives, built once by
// the parser and never changed afterwards. Children are held through `const`
// pointers into a node pool owned by the `program`, which also holds the
// lists and the decoded string literals (names are views of the source, which
// outlives the tree); every node is trivially destructible, so
// destroying the pool frees whole blocks, without recursion, whatever the
// depth of the tree. The code generator, given the tree to keep, hands the
// blocks of each translated function back for its text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "../support/big_block.hpp"

namespace Kivast {

// A point in the source. The file name of every position is empty (the lexer is
// never given one), so it is not stored. Offsets fit in 32 bits: the lexer
// refuses a source of 2 GiB or more.
struct position {
  int32_t line = 1;        // counted from 1
  int32_t line_start = 0;  // byte offset of the first byte of that line
  int32_t offset = 0;      // byte offset of the point
  int32_t column() const { return offset - line_start; }
  bool operator==(const position&) const = default;
};

// A span of the source as two byte offsets: the first byte of the first
// token and just after the last byte of the last token. The lines and
// columns come from the source's line_map, when a message needs them; a
// negative offset is the dummy position (line 0, line start 0).
struct location {
  int32_t loc_start = 0;
  int32_t loc_end = 0;
  bool operator==(const location&) const = default;
};

// The line starts of one source: the position (line, line start) of a byte
// offset, by binary search.
class line_map {
 public:
  line_map() : starts_{0} {}
  explicit line_map(std::string_view src);
  position at(int32_t offset) const;

 private:
  std::vector<int32_t> starts_;  // starts_[k]: the offset of line k + 1
};

// The bytes of a name (in the source) or of a string literal (in the node
// pool of its tree), or static text: a view that compares, converts and
// concatenates like a string.
class str_ref {
 public:
  constexpr str_ref() = default;
  constexpr str_ref(const char* data, size_t size) : data_(data), size_(size) {}
  constexpr explicit str_ref(const char* text) : str_ref(std::string_view(text)) {}
  constexpr explicit str_ref(std::string_view text) : data_(text.data()), size_(text.size()) {}
  constexpr std::string_view view() const { return {data_, size_}; }
  constexpr operator std::string_view() const { return view(); }
  operator std::string() const { return std::string(data_, size_); }
  constexpr const char* data() const { return data_; }
  constexpr size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }

  friend constexpr bool operator==(str_ref a, str_ref b) { return a.view() == b.view(); }
  friend constexpr bool operator==(str_ref a, std::string_view b) { return a.view() == b; }
  friend constexpr bool operator==(str_ref a, const char* b) { return a.view() == b; }
  friend bool operator==(str_ref a, const std::string& b) { return a.view() == b; }
  friend std::string operator+(std::string a, str_ref b) { return a.append(b.data_, b.size_); }
  friend std::string operator+(str_ref a, std::string_view b) { return std::string(a).append(b); }

 private:
  const char* data_ = nullptr;
  size_t size_ = 0;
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
  str_ref name;  // the structure's name
  bool operator==(const Tptr&) const = default;
};
using typ = std::variant<Tint, Tbool, Tstring, Tptr>;

std::string typ_to_string(const typ& t);

struct ident {
  location loc;
  str_ref name;
};

// ---- expressions ----
enum class unop { Uneg, Unot };
enum class binop { Badd, Bsub, Bmul, Bdiv, Bmod, Blt, Ble, Bgt, Bge, Beq, Bneq, Band, Bor };

// A list of node pointers, stored in the node pool of its tree: a read-only
// view with the reading interface of a vector.
template <class T>
class node_list {
 public:
  node_list() = default;
  node_list(const T* data, size_t size) : data_(data), size_(size) {}
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  const T& operator[](size_t k) const { return data_[k]; }
  const T& front() const { return data_[0]; }
  const T& back() const { return data_[size_ - 1]; }

 private:
  const T* data_ = nullptr;
  size_t size_ = 0;
};

struct expr;
using expr_ptr = const expr*;
using expr_list = node_list<expr_ptr>;

struct Enil {};
struct Eint {
  int64_t value;
};
struct Ebool {
  bool value;
};
struct Estring {
  str_ref value;  // the decoded bytes of the literal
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
// The names of fields and callees are kept beside the node (in the pool),
// which keeps every expression node small.
struct Edot {
  expr_ptr e;
  const ident& field;
};
struct Enew {
  str_ref sname;
};
struct Ecall {
  const ident& f;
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
using instr_list = node_list<instr_ptr>;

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
  node_list<ident> ids;
  const typ* ty;  // the declared type, in the node pool; nullptr when none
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

static_assert(std::is_trivially_destructible_v<expr> && std::is_trivially_destructible_v<instr>);

// ---- declarations ----
// A parameter or a field: its name and its type.
struct binding {
  ident first;
  typ second;
};

// The parameters and fields live in the node pool, with the nodes.
struct func_decl {
  ident fname;
  node_list<binding> params;
  node_list<typ> results;
  instr_list body;
};

struct struct_decl {
  ident sname;
  node_list<binding> fields;
};

struct Dfunc {
  func_decl f;
};
struct Dstruct {
  struct_decl s;
};
using decl = std::variant<Dfunc, Dstruct>;

// Memory for the nodes, lists and literal bytes of one tree: large blocks
// that never move, filled in order, so the pointers handed out stay valid.
// Everything stored is trivially destructible, so dropping the blocks frees
// the tree at once, without recursion, whatever its depth.
class arena {
 public:
  arena() = default;
  arena(const arena&) = delete;
  arena& operator=(const arena&) = delete;
  // Room for n objects of type T (uninitialised).
  template <class T>
  T* alloc(size_t n) {
    static_assert(std::is_trivially_destructible_v<T> && alignof(T) <= alignof(std::max_align_t));
    size_t pad = static_cast<size_t>(-reinterpret_cast<uintptr_t>(next_)) & (alignof(T) - 1);
    size_t bytes = n * sizeof(T);
    if (pad + bytes > left_) {
      grow(bytes);
      pad = 0;
    }
    std::byte* out = next_ + pad;
    next_ = out + bytes;
    left_ -= pad + bytes;
    return reinterpret_cast<T*>(out);
  }
  // The number of blocks made so far.
  size_t blocks() const { return blocks_.size(); }
  // Gives the blocks from the k-th on back for reuse (Support::give_back):
  // what they held is gone. A later allocation takes a new block.
  void give_back_from(size_t k);

 private:
  void grow(size_t bytes);
  std::vector<Support::block> blocks_;
  std::byte* next_ = nullptr;
  size_t left_ = 0;      // free bytes at next_
  size_t block_ = 0;     // the size of the last block
};

// Owner of every expression and statement node of one tree, and of their lists.
class node_pool {
 public:
  // The blocks made so far, and those from the k-th on given back (see
  // arena): what was stored in them is gone.
  size_t blocks() const { return store_.blocks(); }
  void give_back_from(size_t k) { store_.give_back_from(k); }
  template <class D>
  expr_ptr make_expr(D&& d, const location& l) {
    return new (store_.alloc<expr>(1)) expr{std::forward<D>(d), l};
  }
  template <class D>
  instr_ptr make_instr(D&& d, const location& l) {
    return new (store_.alloc<instr>(1)) instr{std::forward<D>(d), l};
  }
  template <class T>
  node_list<T> make_list(const T* items, size_t n) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (n == 0) return node_list<T>();
    T* out = store_.alloc<T>(n);
    std::memcpy(static_cast<void*>(out), items, n * sizeof(T));  // starts the lifetime of the T
    return node_list<T>(std::launder(out), n);
  }
  // A copy of the bytes that lives as long as the pool.
  str_ref make_str(std::string_view text) {
    if (text.empty()) return str_ref();
    char* out = store_.alloc<char>(text.size());
    std::memcpy(out, text.data(), text.size());
    return str_ref(out, text.size());
  }

 private:
  arena store_;
};

struct program {
  bool imports_fmt = false;
  std::vector<decl> decls;
  // For each declaration, the number of the pool's blocks made before it:
  // the blocks from that number on hold only it and the later ones.
  std::vector<size_t> blocks_before;
  std::shared_ptr<node_pool> pool;  // keeps the nodes of `decls` alive
  std::shared_ptr<const line_map> lines = std::make_shared<line_map>();  // of the parsed source
};

// "File \"<file>\", line L, characters C1-C2", the location line of every
// diagnostic and warning: L and C1 are the start position's line and
// column; the end column C2 is given, since the diagnostics and the warnings
// count it from different line starts.
std::string location_text(std::string_view file, const position& start, int64_t end_column);

// An internal failure carrying a text; the driver reports it as
// `Anomaly: Failure("text")`.
struct Failure {
  std::string msg;
};

}  // namespace Kivast
