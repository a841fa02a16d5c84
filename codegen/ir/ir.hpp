// The IR of the optimising code generator (kivc -O): one function as a
// linear list of instructions over virtual registers, with labels,
// branches, calls and system calls. The passes over it, in their order:
//
//   lower.hpp        the tree of one function to IR (constants folded,
//                    small functions inlined, comparisons fused with their
//                    branches, prints made inline system calls)
//   passes.hpp       clean-up (cleanup.cpp), loop-invariant code motion
//                    (loops.cpp), the late frame (frame_split.cpp)
//   regalloc.hpp     physical registers and spill slots
//   emit.hpp         the assembly text
//   pipeline.cpp     the whole program: declarations, inlining decisions,
//                    the passes of each function, the string data
//
// Conventions that every pass relies on:
//
// - A virtual register is a number from 0 to Function::vreg_count - 1; a
//   register operand of -1 is absent, ZERO is MIPS's $zero (reads 0).
// - A register may be defined by several instructions (a variable is one
//   register for its whole life; ++ adds to it in place). The passes that
//   move code (loops.cpp) only move an instruction whose result has a single
//   definition.
// - Labels are numbers from 0 to Function::label_count - 1; each LABEL
//   instruction places one, and the same label is placed at most once.
// - The register allocator numbers positions in the code: instruction i
//   reads its operands at position 2i and writes its results at 2i + 1,
//   so that a value read by instruction i and one written by it do not
//   overlap (they may share a register).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "../layout.hpp"

namespace Optimizer {

// ---------------------------------------------------------------------------
// What the optimiser does not handle. Such a program is given the default
// generator's text instead (or, under --no-fallback, stops with an internal
// failure naming it). A typed program never meets one; an ill-typed tree
// (--unsafe-no-typecheck) may.
struct Unsupported {
  const char* what;  // a phrase: "the optimiser does not handle <what>"
};
[[noreturn]] inline void unsupported(const char* what) { throw Unsupported{what}; }

// ---------------------------------------------------------------------------
// Static types: those of layout.hpp, read from Resolve's tables (a value
// takes the type of the expression it is the value of).

using Kind = Layout::kind;
using Type = Layout::sty;

// ---------------------------------------------------------------------------
// Instructions. The fields of Instr each op uses (d: the register defined,
// a and b: the registers read, imm: an immediate, x: an index whose meaning
// depends on the op, cc: a condition):

enum Op : uint8_t {
  ARG,    // d = parameter number imm (from 0; the first four come in $a0-$a3)
  LI,     // d = imm
  LA,     // d = address of string constant x (an index of Function::strings)
  MOV,    // d = a
  ADD,    // d = a + b (trapping on overflow)
  ADDI,   // d = a + imm (trapping on overflow; imm fits 16 bits signed)
  SUB,    // d = a - b (trapping on overflow)
  MUL,    // d = a * b (the low 32 bits)
  SLL,    // d = a << imm
  DIV,    // d = a / b
  MOD,    // d = a % b
  SLT,    // d = a < b
  SLTI,   // d = a < imm
  SLTU,   // d = a <u b
  SLTIU,  // d = a <u imm
  XOR,    // d = a ^ b
  XORI,   // d = a ^ imm (imm fits 16 bits unsigned)
  AND,    // d = a & b
  ANDI,   // d = a & imm (imm fits 16 bits unsigned)
  OR,     // d = a | b
  LW,     // d = word at address a + imm
  SW,     // word at address a + imm = b
  NEW,    // d = a new heap block of imm bytes; x = -1, or an index of
          // Function::offset_lists: the offsets in the block that get the
          // address of the empty string (the string fields)
  CALL,   // call; x: an index of Function::call_records (the callee's
          // label, the argument values, the result registers)
  RET,    // return; x: an index of Function::call_records whose `args` are
          // the returned values (label and results unused)
  PINT,   // print the integer a
  PSTR,   // print the string whose address is a
  PSTRL,  // print string constant x (an index of Function::strings)
  PBOOL,  // print the boolean a as "true" or "false"
  PHEX,   // print "0x" and a (non-zero) in lower-case hexadecimal
  BR,     // if a cc b, go to label x (b == ZERO: a compared with zero; with
          // b a register, cc is EQ or NE)
  JMP,    // go to label x
  LABEL,  // label x is here
  NOP,    // nothing (a removed instruction)
  PROLOGUE,  // the frame is made here: the code before it needs none
             // (frame_split.cpp); absent, the frame is made at entry
  // Go mode's integer arithmetic, which wraps, and its bytes
  ADDU,   // d = a + b (wrapping)
  ADDIU,  // d = a + imm (wrapping; imm fits 16 bits signed)
  SUBU,   // d = a - b (wrapping)
  NOR,    // d = ~(a | b)
  SRL,    // d = a >> imm (logical)
  SRA,    // d = a >> imm (arithmetic)
  SLLV,   // d = a << (b & 31)
  SRLV,   // d = a >> (b & 31) (logical)
  SRAV,   // d = a >> (b & 31) (arithmetic)
  DIVU,   // d = a / b (unsigned)
  MODU,   // d = a % b (unsigned)
  LBU,    // d = the byte at address a + imm
  SB,     // the byte at address a + imm = the low byte of b
  GLOBALS,  // d = the address of the package variables' words ("_go.vars")
};

// The condition of a BR.
enum CC : uint8_t { EQ, NE, LT, GE, LE, GT };
inline CC invert(CC c) {
  switch (c) {
    case EQ: return NE;
    case NE: return EQ;
    case LT: return GE;
    case GE: return LT;
    case LE: return GT;
    case GT: return LE;
  }
  return EQ;
}

constexpr int ZERO = -2;  // the register $zero as an operand (a or b)

struct Instr {
  Op op;
  uint8_t cc = 0;  // a BR's condition (a CC)
  int d = -1, a = -1, b = -1;  // registers: defined, read, read (-1: none)
  int64_t imm = 0;
  int x = -1;  // a label, string, call record or offset list, per op
};

// A value as the lowering sees it: a virtual register, or a constant that
// needs no register yet.
struct Val {
  int reg = -1;           // its register (or ZERO) when not is_const
  bool is_const = false;  // a constant: `value` is it
  int64_t value = 0;
  Type type;
};

// What a CALL passes and gets back, or what a RET returns.
struct CallRecord {
  std::string label;      // the callee (CALL only)
  std::vector<Val> args;  // the arguments, in order (RET: the returned values)
  std::vector<int> results;  // the registers the results go to (CALL only)
  // false for a call that never comes back (Go mode's panics): it needs no
  // saved $ra, and values live across it need no callee-saved register
  bool returns = true;
};

struct Function {
  size_t index = 0;  // its number in the program's text (labels "_o.<index>.<n>")
  std::string label;
  // the string constants it uses, numbered in the function (labelled
  // "_os.<index>.<number>"), each once
  std::vector<std::string> strings;
  std::unordered_map<std::string, int> string_ids;
  bool hex_used = false;  // prints a pointer (needs the hexadecimal routine)
  // NEW draws on Go mode's counted heap (go_runtime::sbrk_constant)
  bool counted_heap = false;
  // The number of string constant s, added when new.
  int string_id(std::string_view s) {
    auto [it, fresh] = string_ids.try_emplace(std::string(s), int(strings.size()));
    if (fresh) strings.emplace_back(s);
    return it->second;
  }
  std::vector<Instr> code;
  int vreg_count = 0;
  std::vector<CallRecord> call_records;
  std::vector<std::vector<int64_t>> offset_lists;  // of NEW instructions
  int label_count = 0;
  // the registers holding a constant, loaded once at the start (when they
  // get no register of their own, each use loads the constant instead)
  std::vector<std::pair<int, int64_t>> constants;
  // the registers that live in their frame slots, never in a register: each
  // use loads the slot, each definition stores it (Go mode's variables
  // when not optimising); indexed by register, shorter when the last have none
  std::vector<char> in_memory;
  // the register allocator spills the range used least (each use weighed by
  // the loops holding it) instead of the one ending last (Go mode's -O)
  bool spill_by_weight = false;
  bool kept_in_memory(int v) const { return v >= 0 && size_t(v) < in_memory.size() && in_memory[size_t(v)]; }
};

// The registers instruction i reads, then those it defines (a call's
// arguments and results, a return's values included; ZERO is not one).
template <class Fn>
void each_use(const Function& f, const Instr& i, Fn fn) {
  if (i.a >= 0) fn(i.a);
  if (i.b >= 0) fn(i.b);
  if (i.op == CALL || i.op == RET)
    for (const Val& v : f.call_records[size_t(i.x)].args)
      if (v.reg >= 0) fn(v.reg);
}
template <class Fn>
void each_def(const Function& f, const Instr& i, Fn fn) {
  if (i.d >= 0) fn(i.d);
  if (i.op == CALL)
    for (int r : f.call_records[size_t(i.x)].results) fn(r);
}

// Immediates and 32-bit arithmetic.
inline bool fits16(int64_t k) { return k >= -32768 && k <= 32767; }
inline bool fitsu16(int64_t k) { return k >= 0 && k <= 65535; }
inline int64_t wrap32(int64_t v) { return int64_t(int32_t(uint32_t(uint64_t(v)))); }
inline bool in32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

}  // namespace Optimizer
