// The assembly text of the optimised program (emit.cpp).
//
// Labels: function f's code labels are "_o.<f>.<n>" (n a label of its IR),
// its labels in a printed boolean "_ob.<f>.<n>", its string constants
// "_os.<f>.<n>" (n its string number); the hexadecimal routine "_o.hex"
// with its digits at "_os.hex". (<f> is Function::index.)
//
// A function's frame, from $sp up: the words of its calls' fifth and later
// arguments and third and later results, its spill slots, its saved
// registers, its $ra when it calls; its own stack arguments and results are
// above the frame. Without a PROLOGUE the frame is made at the entry;
// with one, there (the code before it runs without a frame).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ir.hpp"
#include "regalloc.hpp"

namespace Optimizer {

// Appends f's code, allocated by alloc, to out; referenced[n] tells
// whether the code names string constant n (only those are written to the
// data).
void emit_function(const Function& f, const Allocation& alloc, std::string& out, std::vector<char>& referenced);

// A function's text (emitted from f and alloc) with the long forms of its
// far branches and wide offsets (Mips::long_forms), when it may have any.
// far_labels: the program's count of "__far_N" labels.
std::string with_long_forms(const Function& f, const Allocation& alloc, std::string&& text, uint64_t& far_labels);

// The label of string constant n of function f.
std::string data_label(size_t f, size_t n);
// The data lines of a string constant, as the default generator writes them.
std::string data_line(std::string_view s);
// The routine "_o.hex": prints "0x" and the non-zero word in $a1 in
// lower-case hexadecimal, with the digits at label `digits`; changes
// $a0-$a3 and $v0 only.
std::string hex_routine(const std::string& digits);

}  // namespace Optimizer
