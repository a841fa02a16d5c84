// The run-time routines of Go mode, in assembly: writing bytes, printing
// integers and booleans, joining and comparing strings, encoding a rune,
// and the panics. Each is called like a function (arguments in $a0-$a3,
// results in $v0-$v1) and changes only the registers a call may change
// ($a, $v, $t); a panic writes Go's first line on standard error and ends
// the run with exit code 2.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace Optimizer {

namespace go_runtime {

// The heap. Every block comes from sbrk after a count of the bytes left
// below `heap_limit`, the top of the data segment that `spim -ldata
// 200000000` gives (./run's and the tests' command): a request past it ends
// the run with Go's "fatal error: runtime: out of memory" and exit code 2,
// where SPIM would stop the program with exit code 0. main starts the
// count first (heap_start); `sbrk_lines` are the lines of a checked sbrk of
// $a0 bytes (a multiple of 4), the block in $v0, changing $v0 alone;
// `sbrk_constant` the same for a constant size, changing $a0 and $v0.
inline constexpr std::string_view heap_start = "_rt.heap_start";
inline constexpr int64_t heap_limit = 0x10000000 + 200000000;
extern const char* const sbrk_lines;
// Whether the routines `used` (with those they call) draw on the heap.
bool allocates(const std::set<std::string_view>& used);
std::string sbrk_constant(int64_t bytes);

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
inline constexpr std::string_view panic_slice_order = "_rt.panic_slice_order";  // (low, high)

// Slices (go_runtime_slice.cpp). A slice's elements take 4 bytes per word
// of the element type; a byte element a word.
inline constexpr std::string_view alloc = "_rt.alloc";  // (bytes) -> a new zeroed block
// make's block, after Go's checks (its two panics): (length, capacity,
// bytes per element, Go's element size) -> the block
inline constexpr std::string_view makeslice = "_rt.makeslice";
// append's new capacity as runtime.growslice computes it on 386 (doubling,
// then 1.25 times, then Go's malloc size classes): (old capacity, length
// needed, Go's element size) -> capacity
inline constexpr std::string_view grow_cap = "_rt.grow_cap";
// the capacity of Go's allocation of n elements: (n, Go's element size) -> capacity
inline constexpr std::string_view size_cap = "_rt.size_cap";
inline constexpr std::string_view move_words = "_rt.move_words";          // (destination, source, words), overlapping or not
inline constexpr std::string_view bytes_to_words = "_rt.bytes_to_words";  // (destination, bytes, count)
inline constexpr std::string_view string_of_bytes = "_rt.string_of_bytes";  // (words, count) -> (address, length)
inline constexpr std::string_view rune_count = "_rt.rune_count";            // (address, length) -> runes
inline constexpr std::string_view decode_runes = "_rt.decode_runes";        // (address, length, destination)
inline constexpr std::string_view string_of_runes = "_rt.string_of_runes";  // (runes, count) -> (address, length)
// Maps (go_runtime_map.cpp): a map value is the address of its table, 0 for
// a nil map; a key is passed by the address of its words; `description` is
// the key's words' kinds ('i' signed, 'u' unsigned, 's' and 'l' a string).
inline constexpr std::string_view map_make = "_rt.map_make";      // (description, key words, value words, hint) -> map
inline constexpr std::string_view map_find = "_rt.map_find";      // (map, key) -> (value's address, found); the
                                                                  // address of _go.map_zero (zero words) when absent
inline constexpr std::string_view map_assign = "_rt.map_assign";  // (map, key) -> value's address (added when absent)
inline constexpr std::string_view map_delete = "_rt.map_delete";  // (map, key)
inline constexpr std::string_view map_next = "_rt.map_next";      // (map, i, end) -> (next i, entry or 0)
// The offset of the entries' end in a map's header (0 for a nil map: the
// lowering reads it when a range begins).
inline constexpr int map_header_end = 8;
inline constexpr std::string_view map_sorted = "_rt.map_sorted";  // (map) -> (entries in fmt's key order, count)
// An entry's key starts 4 bytes after its address, its value after the key.
inline constexpr int map_entry_key = 4;
// The bounds panics, one routine for each of Go's texts: (x, y, x is
// unsigned); a negative x is written alone, as Go does.
enum bounds_kind : int {
  bounds_index,        // index out of range [x] with length y
  bounds_slice_alen,   // slice bounds out of range [:x] with length y
  bounds_slice_acap,   // [:x] with capacity y
  bounds_slice_b,      // [x:y]
  bounds_slice3_alen,  // [::x] with length y
  bounds_slice3_acap,  // [::x] with capacity y
  bounds_slice3_b,     // [:x:y]
  bounds_slice3_c,     // [x:y:]
  bounds_kinds,
};
std::string_view bounds_routine(int kind);

// fmt's output: one buffer that grows as needed. A print formats into it,
// then writes it out (out_flush) or copies it into a new string (out_string);
// either leaves it empty. The operands are evaluated before the first byte
// goes in, so a Sprint inside a Print's operands does not interleave.
inline constexpr std::string_view out_bytes = "_rt.out_bytes";    // (address, length)
inline constexpr std::string_view out_flush = "_rt.out_flush";    // (fd)
inline constexpr std::string_view out_string = "_rt.out_string";  // () -> (address, length)

// One verb applied to one operand, appended to the buffer as Go's fmt
// formats it, padding included. `spec` is the verb's byte (bits 0-7), the
// flags (fmt_flag) and, for fmt_int, whether the value is unsigned; `size`
// is the width (bits 0-15, 0 for none) and the precision plus one (bits
// 16-31, 0 for none). The lowering passes only verbs that fit the operand:
//   fmt_int:    v d b o x X c q U   (an integer of any type, widened to 32 bits)
//   fmt_string: v s q x X
//   fmt_bool:   v t
inline constexpr std::string_view fmt_int = "_rt.fmt_int";        // (value, spec, size)
inline constexpr std::string_view fmt_string = "_rt.fmt_string";  // (address, length, spec, size)
inline constexpr std::string_view fmt_bool = "_rt.fmt_bool";      // (value, spec, size)
// Not a routine to call: with fmt_int or fmt_string, what %q and %#U need
// (the printable runes' tables). The lowering adds it to `used` when a
// format has either; without it they end the run with a panic.
inline constexpr std::string_view fmt_quote = "_rt.fmt_quote";
enum fmt_flag : uint32_t {
  flag_minus = 1u << 8,
  flag_plus = 1u << 9,
  flag_sharp = 1u << 10,
  flag_space = 1u << 11,
  flag_zero = 1u << 12,
  spec_unsigned = 1u << 13,
};
inline constexpr int size_precision_shift = 16;
inline constexpr uint32_t size_width_mask = 0xffff;

// The text and data of the routines in `used`, and of those they call.
std::string text(const std::set<std::string_view>& used, std::string& data);

}  // namespace go_runtime

}  // namespace Optimizer
