// The run-time routines of Go mode, in assembly: writing bytes, printing
// integers and booleans, joining and comparing strings, encoding a rune,
// and the panics. Each is called like a function (arguments in $a0-$a3,
// results in $v0-$v1) and changes only the registers a call may change
// ($a, $v, $t); a panic writes Go's first line on standard error and ends
// the run with exit code 2.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace Optimizer {

namespace go_runtime {

// The routines' labels.
inline constexpr std::string_view write = "_rt.write";            // (fd, address, length)
inline constexpr std::string_view print_int = "_rt.print_int";    // (fd, value)
inline constexpr std::string_view print_uint = "_rt.print_uint";  // (fd, value)
inline constexpr std::string_view print_bool = "_rt.print_bool";  // (fd, value)
inline constexpr std::string_view concat = "_rt.concat";          // (a, alen, b, blen) -> (address, length)
inline constexpr std::string_view compare = "_rt.compare";        // (a, alen, b, blen) -> -1, 0, 1
inline constexpr std::string_view encode_rune = "_rt.encode_rune";  // (rune) -> (address, length)
// The rune at byte i of a string and its width, as `range` decodes it (an
// invalid byte: U+FFFD of width 1).
inline constexpr std::string_view decode_rune = "_rt.decode_rune";  // (address, length, i) -> (rune, width)
inline constexpr std::string_view panic_string = "_rt.panic_string";  // (address, length)
inline constexpr std::string_view panic_int = "_rt.panic_int";        // (value)
inline constexpr std::string_view panic_divide = "_rt.panic_divide";
inline constexpr std::string_view panic_nil = "_rt.panic_nil";
inline constexpr std::string_view panic_shift = "_rt.panic_shift";
inline constexpr std::string_view panic_index = "_rt.panic_index";  // (index, length)
inline constexpr std::string_view panic_slice = "_rt.panic_slice";  // (high, length)

// The text and data of the routines in `used`, and of those they call.
std::string text(const std::set<std::string_view>& used, std::string& data);

}  // namespace go_runtime

}  // namespace Optimizer
