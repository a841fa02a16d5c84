// The program tree shared by every phase after the grammar.
//
// The tree is plain data: records and std::variant alternatives, built once by
// the parser and never changed afterwards. Children are held through `const`
// pointers into a node pool owned by the `program`, which also holds the
// lists and the decoded string literals (names are views of the source, which
// outlives the tree); every node is trivially destructible, so
// destroying the pool frees whole blocks, without recursion, whatever the
// depth of the tree.
#pragma once

#include <algorithm>
#include <atomic>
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

#include "blocks.hpp"

namespace Kivast {

// A point in the source. The file name of every position is empty (the lexer is
// never given one), so it is not stored; `file_name()` returns it. Offsets fit
// in 32 bits: the lexer refuses a source of 2 GiB or more.
struct position {
  int32_t line = 1;        // counted from 1
  int32_t line_start = 0;  // byte offset of the first byte of that line
  int32_t offset = 0;      // byte offset of the point
  static const char* file_name() { return ""; }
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

// One large block shared by the pools of the parts of one input, parsed on
// several threads: each store of each pool takes slices of it, so that the
// parts fill the block's huge pages together instead of leaving the end of
// a huge page of their own unused in every store. The slices are freed with
// the block, which must outlive the pools.
class block_source {
 public:
  static constexpr size_t slice = size_t(64) << 10;
  explicit block_source(size_t bytes) : bytes_(bytes), base_(static_cast<std::byte*>(Blocks::take(bytes))) {}
  block_source(const block_source&) = delete;
  block_source& operator=(const block_source&) = delete;
  ~block_source() { Blocks::give(base_, bytes_); }
  // A slice of `slice` bytes, or nullptr once the block is used up.
  void* take() {
    size_t at = used_.fetch_add(slice, std::memory_order_relaxed);
    return at + slice <= bytes_ ? base_ + at : nullptr;
  }

 private:
  size_t bytes_;
  std::byte* base_;
  std::atomic<size_t> used_{0};
};

// Storage for nodes of one kind: blocks that never move, so the pointers
// handed out stay valid. The nodes are trivially destructible, so dropping
// the blocks frees them, without recursion, whatever the depth of the tree.
// Blocks grow with the tree (see Blocks::next_size), or are slices of a
// shared source while it lasts.
template <class T>
class chunked_store {
  static_assert(std::is_trivially_destructible_v<T>);

 public:
  chunked_store() = default;
  chunked_store(const chunked_store&) = delete;
  chunked_store& operator=(const chunked_store&) = delete;
  // Builds T{d, l} in place: given one alternative, the description is made
  // right in the node.
  template <class D, class L>
  const T* make(D&& d, const L& l) {
    if (next_ == end_) [[unlikely]]
      grow();
    T* p = new (next_) T{std::forward<D>(d), l};
    next_++;
    return p;
  }

  void draw_from(block_source* source) { source_ = source; }

 private:
  [[gnu::noinline]] void grow() {
    if (void* p = source_ ? source_->take() : nullptr) {
      next_ = static_cast<T*>(p);
      end_ = next_ + block_source::slice / sizeof(T);
      return;
    }
    source_ = nullptr;
    // the block keeps its whole size (2 MB is mapped for huge pages, the
    // multiple of sizeof(T) below it would not be); the tail stays unused
    size_t bytes = Blocks::next_size(total_, sizeof(T), 64 * 1024, 32 << 20);
    blocks_.push_back(Blocks::make_block(bytes));
    total_ += bytes;
    next_ = static_cast<T*>(blocks_.back().get());
    end_ = next_ + bytes / sizeof(T);
  }
  std::vector<Blocks::block> blocks_;
  T* next_ = nullptr;
  T* end_ = nullptr;
  size_t total_ = 0;  // bytes in blocks
  block_source* source_ = nullptr;
};

// Storage for the node lists and names: items copied into large blocks, a
// list that does not fit in what remains of the current block starting a new
// one (a very long list gets a block of its own). The items are trivially
// copyable and need no destruction.
class list_store {
 public:
  template <class T>
  const T* copy(const T* items, size_t n) {
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= alignof(std::max_align_t));
    size_t pad = static_cast<size_t>(-reinterpret_cast<uintptr_t>(next_)) & (alignof(T) - 1);
    size_t bytes = n * sizeof(T);
    if (pad + bytes > left_) {
      grow(bytes);
      pad = 0;
    }
    std::byte* out = next_ + pad;
    std::memcpy(out, items, bytes);  // starts the lifetime of the T
    next_ = out + bytes;
    left_ -= pad + bytes;
    return std::launder(reinterpret_cast<const T*>(out));
  }

  void draw_from(block_source* source) { source_ = source; }

 private:
  [[gnu::noinline]] void grow(size_t bytes) {
    if (void* p = source_ && bytes <= block_source::slice ? source_->take() : nullptr) {
      next_ = static_cast<std::byte*>(p);
      left_ = block_source::slice;
      return;
    }
    if (bytes <= block_source::slice) source_ = nullptr;
    size_t size = Blocks::next_size(total_, bytes, 64 * 1024, 32 << 20);
    blocks_.push_back(Blocks::make_block(size));
    total_ += size;
    next_ = static_cast<std::byte*>(blocks_.back().get());
    left_ = size;
  }
  std::vector<Blocks::block> blocks_;
  std::byte* next_ = nullptr;
  size_t left_ = 0;  // free bytes at next_
  size_t total_ = 0;
  block_source* source_ = nullptr;
};

// Owner of every expression and statement node of one tree, and of their lists.
class node_pool {
 public:
  // Takes the blocks of every store from `source` while it lasts.
  void draw_from(block_source* source) {
    exprs_.draw_from(source);
    instrs_.draw_from(source);
    lists_.draw_from(source);
    bytes_.draw_from(source);
  }
  template <class D>
  expr_ptr make_expr(D&& d, const location& l) {
    return exprs_.make(std::forward<D>(d), l);
  }
  template <class D>
  instr_ptr make_instr(D&& d, const location& l) {
    return instrs_.make(std::forward<D>(d), l);
  }
  template <class T>
  node_list<T> make_list(const T* items, size_t n) {
    return n == 0 ? node_list<T>() : node_list<T>(lists_.copy(items, n), n);
  }
  // A copy of the bytes that lives as long as the pool.
  str_ref make_str(std::string_view text) {
    return text.empty() ? str_ref() : str_ref(bytes_.copy(text.data(), text.size()), text.size());
  }

 private:
  chunked_store<expr> exprs_;
  chunked_store<instr> instrs_;
  list_store lists_;
  list_store bytes_;
};

struct program {
  bool imports_fmt = false;
  std::vector<decl> decls;
  std::shared_ptr<node_pool> pool;  // keeps the nodes of `decls` alive
  std::shared_ptr<const line_map> lines = std::make_shared<line_map>();  // of the parsed source
};

// An internal failure carrying a text; the driver reports it as
// `Anomaly: Failure("text")`.
struct Failure {
  std::string msg;
};

}  // namespace Kivast
