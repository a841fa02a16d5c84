// The types of Go mode: every type a program names or builds, interned in
// one table (`universe`) and named by its index (`type_id`), with Go's
// identity, Go's spelling in messages, and the storage layout the code
// generator reads (sizes and field offsets in words), in one place.
//
// A value's words: bool, the integers, a pointer: one word (4 bytes);
// a string: two (the address of its bytes, its length); a structure: its
// fields' words in order; an array: its elements'; a slice: three (the
// address, length and capacity); a map, a channel, a function value: one
// (a pointer); an interface: two (its dynamic type, its value). int is 32
// bits wide, as GOARCH=386 has it.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "../frontend/goast.hpp"

namespace Gotypes {

using type_id = uint32_t;

enum class kind : uint8_t {
  invalid,
  // the predeclared types
  bool_, int_, int8, int16, int32, int64, uint, uint8, uint16, uint32, uint64, uintptr,
  float32, float64, complex64, complex128, string_,
  // the types of untyped constants and of nil
  untyped_bool, untyped_int, untyped_rune, untyped_float, untyped_string, untyped_nil,
  // built types
  named, pointer, struct_, func, tuple, slice, array, map, interface, chan,
};

// The predeclared types' ids, in the order of `kind` (0 is invalid).
inline constexpr type_id invalid_type = 0;
inline constexpr type_id predeclared(kind k) { return type_id(k); }
inline constexpr type_id bool_type = predeclared(kind::bool_);
inline constexpr type_id int_type = predeclared(kind::int_);
inline constexpr type_id int8_type = predeclared(kind::int8);
inline constexpr type_id int16_type = predeclared(kind::int16);
inline constexpr type_id int32_type = predeclared(kind::int32);
inline constexpr type_id uint_type = predeclared(kind::uint);
inline constexpr type_id uint8_type = predeclared(kind::uint8);
inline constexpr type_id uint16_type = predeclared(kind::uint16);
inline constexpr type_id uint32_type = predeclared(kind::uint32);
inline constexpr type_id string_type = predeclared(kind::string_);
inline constexpr type_id untyped_bool = predeclared(kind::untyped_bool);
inline constexpr type_id untyped_int = predeclared(kind::untyped_int);
inline constexpr type_id untyped_rune = predeclared(kind::untyped_rune);
inline constexpr type_id untyped_float = predeclared(kind::untyped_float);
inline constexpr type_id untyped_string = predeclared(kind::untyped_string);
inline constexpr type_id untyped_nil = predeclared(kind::untyped_nil);
// byte and rune: aliases of uint8 and int32 (identical to them), kept apart
// for Go's messages, which spell a type as the program named it
inline constexpr type_id byte_type = untyped_nil + 1;
inline constexpr type_id rune_type = untyped_nil + 2;

// A field of a structure.
struct field {
  std::string_view name;
  type_id type = invalid_type;
  bool embedded = false;
  int32_t word = 0;  // its first word in the structure
};

// A method of a named type.
struct method {
  std::string_view name;
  const Goast::func_decl* decl = nullptr;
  bool pointer_receiver = false;
  type_id signature = invalid_type;  // a func type, without the receiver
};

struct type_data {
  kind k = kind::invalid;
  type_id elem = invalid_type;  // pointer, slice, array, chan: the element; map: the value; named: the underlying type
  type_id key = invalid_type;   // map
  int64_t length = 0;           // array
  std::string_view name;        // named and predeclared types
  std::vector<field> fields;    // struct
  std::vector<type_id> params;  // func
  std::vector<type_id> results; // func, tuple
  bool variadic = false;        // func: the last parameter is ...T (a slice)
  std::vector<method> methods;  // named
  int32_t words = 1;            // the value's size in words (set once complete)
  // the same type with byte and rune as uint8 and int32: identical types
  // have the same (a built type of such parts has its own id, for its spelling)
  type_id canon = invalid_type;
};

class universe {
 public:
  universe();

  const type_data& operator[](type_id t) const { return types_[t]; }

  // Built types: the same arguments give the same id.
  type_id pointer_to(type_id elem);
  type_id slice_of(type_id elem);
  type_id array_of(type_id elem, int64_t length);
  type_id map_of(type_id key, type_id value);
  type_id func(std::vector<type_id> params, std::vector<type_id> results, bool variadic);
  type_id tuple(std::vector<type_id> results);
  // A structure type; its fields' words are laid out here.
  type_id struct_of(std::vector<field> fields);
  // A new named type, its underlying type given later (set_underlying).
  type_id new_named(std::string_view name);
  void set_underlying(type_id named, type_id underlying);
  void add_method(type_id named, method m);

  // The underlying type (a named type's, or the type itself).
  type_id underlying(type_id t) const;
  kind kind_of(type_id t) const { return types_[underlying(t)].k; }
  bool identical(type_id a, type_id b) const { return types_[a].canon == types_[b].canon; }
  type_id canonical(type_id t) const { return types_[t].canon; }

  // Classes of types (of the underlying type).
  bool is_integer(type_id t) const;   // typed or untyped integers and runes
  bool is_unsigned(type_id t) const;
  bool is_string(type_id t) const;    // string or untyped string
  bool is_boolean(type_id t) const;
  bool is_untyped(type_id t) const;
  bool is_numeric(type_id t) const;
  bool comparable(type_id t) const;
  bool ordered(type_id t) const;
  // The width in bits of an integer type (32 for int, uint and uintptr).
  int bits(type_id t) const;
  // The default type of an untyped constant's type (int for untyped int, ...).
  type_id default_type(type_id t) const;

  // The value's size in words.
  int32_t words(type_id t) const { return types_[t].words; }

  // Go's spelling: int, *T, []int, struct{a int; b string}, func(int) string;
  // byte and rune as written (to_string(canonical(t)) spells them uint8 and
  // int32, as Go's run time does).
  std::string to_string(type_id t) const;
  // The name Go's run time gives the type (fmt's %T and its "%!d(T=v)"
  // forms): main.T for the program's named types, uint8 and int32 for byte
  // and rune, struct { X int; Y string }.
  std::string runtime_name(type_id t) const;

 private:
  type_id add(type_data d);
  std::vector<type_id> canonical_list(const std::vector<type_id>& ts, bool& changed) const;
  std::deque<type_data> types_;  // a deque: a type's data stays in place as types are added
  std::unordered_map<std::string, type_id> interned_;  // built types by a key of their parts
};

}  // namespace Gotypes
