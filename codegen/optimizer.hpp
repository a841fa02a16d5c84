// The optimising code generator (kivc -O): declaration list to assembly
// text. Its passes are in codegen/ir/ (ir.hpp lists them).
//
// Each function is lowered to a small linear IR over virtual registers
// (labels, branches, calls, system calls), with constants folded, small
// functions without calls inlined, comparisons fused with their branches and
// prints made inline system calls, in Go's order of evaluation (the calls of
// a statement first). The IR is cleaned up (no code after jumps, jumps to
// jumps threaded), loop-invariant instructions move out of loops, and a
// linear scan over live ranges gives registers: $a0-$a3 / $v0-$v1 to
// parameters, arguments and results where nothing overwrites them, $t
// registers to values not live across a call, $s registers (saved by the
// function) to the others, spill slots when none is left, and to constants
// used in loops whatever is free after that. A function's frame holds the
// spills, the saved registers, $ra when it calls, and the words of the
// calls' fifth and later arguments and third and later results; it is made
// after the first part of the function when that part makes no call (a
// recursion's base case returns without it), and not at all in leaf code.
//
// The output prints what the default generator's output prints. A program
// nested deeper than the stack allows stops with Failure("nesting too
// deep"), as in the other phases.
#pragma once

#include <string>
#include <vector>

#include "../frontend/kivast.hpp"

namespace Optimizer {

// What becomes of a program the optimiser does not handle (an ill-typed
// tree, under --unsafe-no-typecheck): it is given the default generator's
// text, or (kivc --no-fallback) the compile stops with Failure("the
// optimiser does not handle ...").
enum class Unhandled { fall_back, fail };

// The whole program as assembly text (".text" then ".data").
std::string tr_prog(const std::vector<Kivast::decl>& decls, Unhandled unhandled = Unhandled::fall_back);

}  // namespace Optimizer
