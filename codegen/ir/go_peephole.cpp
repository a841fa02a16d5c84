// Go mode's clean-up of its lowered code (see passes.hpp).
#include <vector>

#include "passes.hpp"

namespace Optimizer {

namespace {

// How far back a move looks for the definition of its source.
constexpr size_t max_move_distance = 16;

bool pure(Op op) {
  switch (op) {
    case LI: case LA: case MOV: case ADDU: case ADDIU: case SUBU: case AND: case ANDI: case OR: case XOR:
    case XORI: case NOR: case SLT: case SLTI: case SLTU: case SLTIU: case SLL: case SRL: case SRA: case SLLV:
    case SRLV: case SRAV: case MUL: case GLOBALS:
      return true;
    default:
      return false;
  }
}

bool straight(Op op) {
  switch (op) {
    case LABEL: case BR: case JMP: case CALL: case RET:
      return false;
    default:
      return true;
  }
}

}  // namespace

void go_peephole(Function& f) {
  std::vector<int> defs(size_t(f.vreg_count), 0), uses(size_t(f.vreg_count), 0);
  for (const Instr& i : f.code) {
    each_def(f, i, [&](int r) { defs[size_t(r)]++; });
    each_use(f, i, [&](int r) { uses[size_t(r)]++; });
  }
  // t = op(...); ...; x = t, with t defined and read there only and x not
  // mentioned between them, in straight code: x = op(...)
  for (size_t k = 1; k < f.code.size(); k++) {
    Instr& m = f.code[k];
    if (m.op != MOV || m.a < 0 || m.d < 0 || m.a == m.d) continue;
    int t = m.a, x = m.d;
    if (defs[size_t(t)] != 1 || uses[size_t(t)] != 1) continue;
    for (size_t j = k; j-- > 0 && k - j <= max_move_distance;) {
      Instr& p = f.code[j];
      if (p.d == t) {
        if (pure(p.op) || p.op == LW || p.op == LBU || p.op == DIV || p.op == MOD || p.op == DIVU ||
            p.op == MODU) {
          p.d = x;
          m = Instr{NOP};
        }
        break;
      }
      bool mentions = false;
      each_use(f, p, [&](int r) { mentions |= r == x; });
      each_def(f, p, [&](int r) { mentions |= r == x || r == t; });
      if (mentions || !straight(p.op)) break;
    }
  }
  // definitions nobody reads
  for (bool changed = true; changed;) {
    changed = false;
    for (Instr& i : f.code) {
      if (!pure(i.op) || i.d < 0 || uses[size_t(i.d)] != 0) continue;
      each_use(f, i, [&](int r) { uses[size_t(r)]--; });
      i = Instr{NOP};
      changed = true;
    }
  }
}

}  // namespace Optimizer
