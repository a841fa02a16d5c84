// The passes over one function's IR between lowering and register
// allocation, in their order (see ir.hpp). Each keeps what the program
// prints; each bounds its work on very large functions (the constants in
// its file say how), doing less rather than taking long.
#pragma once

#include "ir.hpp"

namespace Optimizer {

struct Allocation;

// cleanup.cpp: no code after a jump or a return, jumps to jumps threaded,
// jumps to the next instruction removed, a branch over a jump inverted,
// unused labels dropped, consecutive constant prints merged.
void cleanup(Function& f);

// go_peephole.cpp (Go mode only, right after lowering): a value computed
// into a temporary only to be moved into a variable is computed into the
// variable; definitions nobody reads are dropped; nil checks of pointers
// known not to be nil are dropped; constants get the function's constant
// registers (Function::constants). With `optimize`, values are numbered
// over straight code: a value computed again is copied, an index checked
// again against the same length is not checked.
void go_peephole(Function& f, bool optimize = false);

// loops.cpp: loop-invariant code motion.
void move_loop_invariants(Function& f);

// frame_split.cpp: the frame made after the function's first part when
// that part makes no call (a PROLOGUE placed there); after allocation,
// check_frame_split takes the PROLOGUE out again when the first part was
// given a callee-saved register or a spill slot.
void split_frame(Function& f);
void check_frame_split(Function& f, const Allocation& alloc);

}  // namespace Optimizer
