// Loop-invariant code motion (see passes.hpp): an instruction of a loop
// that cannot trap or fault, whose operands the loop does not change and
// whose result is defined nowhere else, moves before the loop's entry jump.
// Only loops entered through that jump alone are taken, innermost first;
// after each move the loops are found again.
//
// A loop is a backward branch or jump (the back edge) to a label (the
// header); the lowering makes a `for` as "JMP cond; body: ...; cond: ...;
// BR body", so its entry is the JMP just before the header.
#include <algorithm>
#include <utility>
#include <vector>

#include "passes.hpp"

namespace Optimizer {

namespace {

// The search is quadratic in the code; a function longer than this keeps
// its loops as they are.
constexpr size_t max_code_for_loop_motion = 20000;
// Each round moves the invariants of one loop; a bound on the rounds...
constexpr int max_loop_motion_rounds = 64;
// ... and on the instructions looked at over all rounds (about a second's
// work): past it, the loops left keep their code.
constexpr size_t max_loop_motion_work = 20000000;

// Instructions that may run where the loop's code did not (before the
// loop, even when its body never runs): no trap, no fault, no effect but
// their result. (DIV and MOD are written as the two-operand div, which does
// not trap.)
bool loop_invariant_op(Op o) {
  switch (o) {
    case MUL: case SLL: case DIV: case MOD: case SLT: case SLTI: case SLTU: case SLTIU:
    case XOR: case XORI: case AND: case ANDI: case OR: case LA:
      return true;
    default:
      return false;
  }
}

struct Loop {
  size_t header, back;  // the header's label, the back edge (positions in the code)
};

// The position of each label, -1 when not placed.
std::vector<int64_t> label_positions(const Function& f) {
  std::vector<int64_t> pos(size_t(f.label_count), -1);
  for (size_t i = 0; i < f.code.size(); i++)
    if (f.code[i].op == LABEL) pos[size_t(f.code[i].x)] = int64_t(i);
  return pos;
}

// The loops, innermost (shortest) first.
std::vector<Loop> find_loops(const Function& f, const std::vector<int64_t>& pos) {
  const std::vector<Instr>& c = f.code;
  std::vector<Loop> loops;
  for (size_t i = 0; i < c.size(); i++)
    if ((c[i].op == BR || c[i].op == JMP) && pos[size_t(c[i].x)] >= 1 && size_t(pos[size_t(c[i].x)]) < i)
      loops.push_back(Loop{size_t(pos[size_t(c[i].x)]), i});
  std::sort(loops.begin(), loops.end(),
            [](const Loop& a, const Loop& b) { return a.back - a.header < b.back - b.header; });
  return loops;
}

// Whether the instruction just before the loop's header is a jump into
// the loop (past the header): the loop's entry.
bool has_entry_jump(const Function& f, const std::vector<int64_t>& pos, const Loop& lp) {
  const Instr& entry = f.code[lp.header - 1];
  return entry.op == JMP && pos[size_t(entry.x)] > int64_t(lp.header) && pos[size_t(entry.x)] <= int64_t(lp.back);
}

// Whether no jump from outside the loop (its entry jump apart) leads into it.
bool no_other_entry(const Function& f, const std::vector<int64_t>& pos, const Loop& lp) {
  const std::vector<Instr>& c = f.code;
  size_t h = lp.header, j = lp.back;
  for (size_t k = 0; k < c.size(); k++) {
    if (k + 1 >= h && k <= j) continue;
    if ((c[k].op == BR || c[k].op == JMP) && pos[size_t(c[k].x)] >= int64_t(h) && pos[size_t(c[k].x)] <= int64_t(j))
      return false;
  }
  return true;
}

// The positions of the loop's invariant instructions, in order.
std::vector<size_t> invariants(const Function& f, const Loop& lp, const std::vector<int>& total_defs) {
  const std::vector<Instr>& c = f.code;
  std::vector<int> defs_in(size_t(f.vreg_count), 0);
  std::vector<char> used_before(size_t(f.vreg_count), 0);
  for (size_t k = lp.header; k <= lp.back; k++) each_def(f, c[k], [&](int v) { defs_in[size_t(v)]++; });
  std::vector<size_t> out;
  for (size_t k = lp.header; k <= lp.back; k++) {
    const Instr& i = c[k];
    bool ok = loop_invariant_op(i.op) && i.d >= 0 && total_defs[size_t(i.d)] == 1 && !used_before[size_t(i.d)] &&
              (i.a < 0 || defs_in[size_t(i.a)] == 0) && (i.b < 0 || defs_in[size_t(i.b)] == 0);
    if (ok) {
      out.push_back(k);
      defs_in[size_t(i.d)] = 0;  // what it defines is now invariant too
    }
    each_use(f, i, [&](int v) { used_before[size_t(v)] = 1; });
  }
  return out;
}

// Moves the instructions at positions `moved` (in order, inside the loop)
// before the loop's entry jump.
void move_before_entry(Function& f, const Loop& lp, const std::vector<size_t>& moved) {
  std::vector<Instr>& c = f.code;
  size_t n = c.size();
  std::vector<Instr> code;
  code.reserve(n);
  code.insert(code.end(), c.begin(), c.begin() + int64_t(lp.header - 1));
  for (size_t k : moved) code.push_back(c[k]);
  size_t next = 0;
  for (size_t k = lp.header - 1; k < n; k++) {
    if (next < moved.size() && moved[next] == k) {
      next++;
      continue;
    }
    code.push_back(c[k]);
  }
  c = std::move(code);
}

}  // namespace

void move_loop_invariants(Function& f) {
  if (f.code.size() > max_code_for_loop_motion) return;
  std::vector<int> total_defs(size_t(f.vreg_count), 0);
  for (const Instr& i : f.code) each_def(f, i, [&](int v) { total_defs[size_t(v)]++; });
  size_t work = 0;
  for (int round = 0; round < max_loop_motion_rounds && work < max_loop_motion_work; round++) {
    std::vector<int64_t> pos = label_positions(f);
    bool moved = false;
    for (const Loop& lp : find_loops(f, pos)) {
      if (!has_entry_jump(f, pos, lp)) continue;
      work += f.code.size() + (lp.back - lp.header) + size_t(f.vreg_count);
      if (work >= max_loop_motion_work) return;
      if (!no_other_entry(f, pos, lp)) continue;
      std::vector<size_t> out = invariants(f, lp, total_defs);
      if (out.empty()) continue;
      move_before_entry(f, lp, out);
      moved = true;
      break;
    }
    if (!moved) return;
  }
}

}  // namespace Optimizer
