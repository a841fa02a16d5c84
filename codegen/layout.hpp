// The storage layout of the generated code, in one place: what the code
// generators know of a value's type, the structures' sizes and field
// offsets, and the frame slots of parameters and locals.
//
// Every value is one 4-byte word: an integer, a boolean (1 or 0), a string
// (the address of a zero-terminated constant), a pointer (a heap address,
// nil 0). A structure lives on the heap, its fields one word each in
// declaration order. A frame: $fp points at the saved $fp, the saved $ra
// is above it, parameter k (from 0) at 8 + 4k($fp), and the n-th local
// (from 1, in the order the frame is laid out) at -4n($fp).
//
// Every lookup that finds nothing falls back to a fixed default (offset 0,
// size 0, an unknown type), so that an ill-typed tree still translates.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "../frontend/kivast.hpp"
#include "../support/last_by_name.hpp"

namespace Layout {

inline constexpr int64_t word = 4;

// The frame offset of parameter k and of the n-th local.
inline int64_t param_offset(size_t k) { return 8 + word * int64_t(k); }
inline int64_t local_offset(int64_t n) { return -word * n; }

// The size of a structure of n fields, and the offset of field k (from 0)
// in one declaration.
inline constexpr int64_t struct_size(size_t n) { return word * int64_t(n); }
inline constexpr int64_t field_offset(size_t k) { return word * int64_t(k); }

// What the code generator knows of a value's type; `none` is an unknown
// type (an ill-typed program).
enum class kind : uint8_t { none, int_, bool_, string_, ptr, nil };

struct sty {
  kind k = kind::none;
  std::string_view sname;  // the structure of a pointer
  // The same type: the same kind, and for pointers the same structure.
  bool operator==(const sty& o) const { return k == o.k && (k != kind::ptr || sname == o.sname); }
};

sty of_typ(const Kivast::typ& t);

struct field_info {
  int64_t offset = 0;
  sty ty;
  uint32_t declaration = 0;  // the declaration of the structure it is in (from 0)
};

// A structure: its size and its last declaration's fields (the size and the
// fields that `new` and printing use), and the offset and type of every
// field name of every declaration of its name, the last one counting
// (sorted by name once every declaration is in). It keeps no pointer into
// the tree.
struct struct_layout {
  int64_t size = 0;
  std::vector<std::pair<std::string_view, sty>> fields;  // in declaration order
  Support::last_by_name<field_info> offsets;
  uint32_t declarations = 0;   // of its name
  bool repeats_field = false;  // its last declaration names a field twice
  // Whether the field is one of the last declaration's.
  bool in_last(const field_info& f) const { return f.declaration + 1 == declarations; }
};

// The structures of one program.
class struct_table {
 public:
  // Room for n structures.
  void reserve(size_t n) { structs_.reserve(n); }
  // One more declaration of a structure.
  void add(const Kivast::struct_decl& s);
  // Sorts the fields of every structure: called once all are added.
  void seal();
  // Whether a structure's last declaration names a field twice.
  bool any_repeated_field() const {
    for (const auto& [name, l] : structs_)
      if (l.repeats_field) return true;
    return false;
  }
  // The structure named s, or null.
  const struct_layout* find(std::string_view s) const;
  // The field f of the structure a value of type t points to: offset 0 and
  // no type when unknown.
  field_info field_of(const sty& t, std::string_view f) const;
  // The same when f is a field of the structure's last declaration, which
  // names no field twice; null otherwise (only an unchecked program has
  // such fields).
  const field_info* declared_field(const sty& t, std::string_view f) const;

 private:
  std::unordered_map<std::string_view, struct_layout> structs_;
};

}  // namespace Layout
