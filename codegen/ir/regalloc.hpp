// Register allocation: a linear scan over live ranges (regalloc.cpp).
//
// Positions: instruction i reads at 2i and writes at 2i + 1 (ir.hpp). A
// register's range runs from its first to its last mention, stretched to
// the end of every loop it is live into (every value is defined before it
// is used on each path through a loop's body, apart from those live into
// the loop, so no other stretching is needed).
//
// In order: values that can stay in $a0-$a3 / $v0-$v1 (parameters,
// arguments, results, new blocks) are given those when nothing overwrites
// them over their range (precolouring); the others, by start, get a $t
// register when they are not live across a call, else an $s register,
// else the range ending last is spilled to a stack slot (a register kept
// in memory, Function::in_memory, goes to its slot at once); last, the
// constants used in loops get whatever register is free over their whole
// range, the others are loaded again at each use.
#pragma once

#include <cstdint>
#include <vector>

#include "ir.hpp"

namespace Optimizer {

// The physical registers (MIPS numbers) the allocator gives, in the order
// it tries them.
inline constexpr int temp_regs[] = {8, 9, 10, 11, 12, 13, 14, 15};              // $t0-$t7
inline constexpr int saved_regs[] = {16, 17, 18, 19, 20, 21, 22, 23, 30};       // $s0-$s7, $fp
inline constexpr int scratch1 = 24, scratch2 = 25;  // $t8, $t9: the operands of spilled values
inline constexpr int v0 = 2, a0 = 4;                // the first result and argument registers
// Registers 16 and up that the allocator gives are callee-saved.
inline bool callee_saved(int r) { return r >= 16; }

struct Allocation {
  std::vector<int> reg;   // physical register per vreg, or -1 (spilled or loaded at each use)
  std::vector<int> slot;  // spill slot per spilled vreg, else -1
  std::vector<char> load_at_use;       // a constant without a register: loaded at each use
  std::vector<int64_t> constant_value;  // its value
  int slot_count = 0;
  std::vector<int> saved;  // the callee-saved registers used, in saved_regs' order
};

Allocation allocate(const Function& f);

}  // namespace Optimizer
