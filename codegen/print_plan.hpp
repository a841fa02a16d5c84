// What fmt.Print writes for its operands, by their static types, in one
// place: the generators lower the items of a plan and know nothing of the
// format themselves.
//
// An operand prints by its type: an int in decimal, a bool as true or
// false, a string as its bytes, nil as "<nil>", a pointer to a structure as
// "<nil>" or "&{" and its fields "}", the fields separated by blanks, a
// pointer field as "<nil>" or "0x" and the address in lower-case hex. A
// blank goes between two operands when neither is a string.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "layout.hpp"

namespace Print {

// How one value prints.
enum class form : uint8_t {
  int_,
  bool_,
  string_,
  nil,        // the operand nil
  pointer,    // a pointer inside a structure: "<nil>" or its address in hex
  structure,  // a pointer to a structure: "<nil>" or "&{...}"
  unknown,    // a value of an unchecked program's unknown type: as an int
};

inline constexpr std::string_view nil_text = "<nil>";
inline constexpr std::string_view blank = " ";
inline constexpr std::string_view struct_open = "&{";
inline constexpr std::string_view struct_close = "}";
inline constexpr std::string_view field_separator = " ";
inline constexpr std::string_view hex_digits = "0123456789abcdef";

// The form of an operand of type t.
form operand_form(const Layout::sty& t);

// One part of the output: a constant text, or an operand in its form.
struct item {
  bool is_text = false;
  std::string_view text;  // is_text
  size_t operand = 0;     // otherwise: which operand
  form how = form::int_;  // and how it prints
};

// The items of fmt.Print(operands of these types), in output order.
std::vector<item> plan(std::span<const Layout::sty> operand_types);

// A field of a structure as "&{...}" prints it.
struct field {
  int64_t offset = 0;
  form how = form::int_;
};

// The fields of structure s in printing order (the last declaration's), or
// none when the structure is unknown; `known` tells which.
std::vector<field> fields(const Layout::struct_table& structs, std::string_view s, bool* known = nullptr);

}  // namespace Print
