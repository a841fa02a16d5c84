// Go mode's clean-up of its lowered code (see passes.hpp).
#include <vector>

#include "passes.hpp"

namespace Optimizer {

void go_peephole(Function& f) {
  std::vector<int> defs(size_t(f.vreg_count), 0), uses(size_t(f.vreg_count), 0);
  for (const Instr& i : f.code) {
    each_def(f, i, [&](int r) { defs[size_t(r)]++; });
    each_use(f, i, [&](int r) { uses[size_t(r)]++; });
  }
  // t = op(...); x = t, with t defined and read there only: x = op(...)
  for (size_t k = 1; k < f.code.size(); k++) {
    Instr& m = f.code[k];
    if (m.op != MOV || m.a < 0 || m.d < 0 || m.a == m.d) continue;
    Instr& p = f.code[k - 1];
    int t = m.a;
    if (p.d != t || defs[size_t(t)] != 1 || uses[size_t(t)] != 1) continue;
    switch (p.op) {
      case ARG: case CALL: case RET: case BR: case JMP: case LABEL: case NOP: case PROLOGUE: case SW: case SB:
        continue;
      default:
        break;
    }
    p.d = m.d;
    m = Instr{NOP};
  }
}

}  // namespace Optimizer
