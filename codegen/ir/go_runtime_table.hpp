// The table of Go mode's run-time routines, shared by the files that fill it
// (go_runtime.cpp; go_runtime_format.cpp for fmt's buffer and verbs).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "go_runtime.hpp"

namespace Optimizer::go_runtime {

struct routine {
  const char* text;
  std::vector<std::string_view> calls;  // the routines (or data-only entries) it uses
  const char* data = "";
};

// Writes the bytes at `label` (`length` of them) to standard error: a
// panic's text.
std::string error_text(const std::string& label, size_t length);
// The end of a panic: a newline on standard error, then exit code 2.
extern const char* const exit_2;

// Adds fmt's routines: the output buffer and the verbs.
void add_format_routines(std::map<std::string_view, routine>& table);
// Adds the routines of slices (go_runtime_slice.cpp).
void add_slice_routines(std::map<std::string_view, routine>& table);
// Adds the routines of maps (go_runtime_map.cpp).
void add_map_routines(std::map<std::string_view, routine>& table);

// The runes strconv.IsPrint calls printable (go_runtime_isprint.cpp, made
// by gen_isprint.go): `print_ranges` is the data of labels _rt.print16
// (print_ranges16 pairs of .half, first and last rune) and _rt.print32
// (print_ranges32 pairs of .word).
extern const int print_ranges16;
extern const int print_ranges32;
extern const char* const print_ranges;

}  // namespace Optimizer::go_runtime
