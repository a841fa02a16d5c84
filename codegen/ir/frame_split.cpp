// The frame made late (see passes.hpp): when the function's first part
// makes no call and returns somewhere, and the rest is entered only through
// one label, the frame is made after that label (a recursion's base case
// returns without one). The values the rest reads from the first part are
// copied into registers of their own there, so that the first part needs no
// callee-saved register; allocation then checks that it uses none.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "passes.hpp"
#include "regalloc.hpp"

namespace Optimizer {

namespace {

// The search for the label is quadratic in the first part's length; a
// longer first part keeps the frame at the entry.
constexpr size_t max_first_part_for_split = 4096;

// The position of the first instruction that needs the frame ($ra saved):
// a call, or a print of a pointer (a call of the hexadecimal routine).
size_t first_call(const std::vector<Instr>& c) {
  for (size_t i = 0; i < c.size(); i++)
    if (c[i].op == CALL || c[i].op == PHEX) return i;
  return c.size();
}

// The last label before position `end`, after a return, that splits the
// code: every jump before it goes to it or before it, every jump after it
// goes after it. c.size() when there is none.
size_t split_label(const Function& f, size_t end) {
  const std::vector<Instr>& c = f.code;
  size_t n = c.size();
  std::vector<int64_t> pos(size_t(f.label_count), -1);
  for (size_t i = 0; i < n; i++)
    if (c[i].op == LABEL) pos[size_t(c[i].x)] = int64_t(i);
  size_t split = n;
  bool ret_before = false;
  for (size_t i = 0; i < end; i++) {
    if (c[i].op == RET) ret_before = true;
    if (c[i].op != LABEL || !ret_before) continue;
    bool ok = true;
    for (size_t j = 0; j < n && ok; j++) {
      if (c[j].op != BR && c[j].op != JMP) continue;
      int64_t t = pos[size_t(c[j].x)];
      if (j < i)
        ok = t < int64_t(i) || t == int64_t(i);
      else
        ok = t > int64_t(i);
    }
    if (ok) split = i;
  }
  return split;
}

// The registers mentioned before position `split` and after it get a new
// register after it, set by the returned moves (a constant is loaded
// again: it stays a constant).
std::vector<Instr> rename_after(Function& f, size_t split) {
  std::vector<Instr>& c = f.code;
  std::vector<int> renamed(size_t(f.vreg_count), -1);
  std::vector<char> before(size_t(f.vreg_count), 0);
  auto mark = [&](int v) { before[size_t(v)] = 1; };
  for (size_t i = 0; i < split; i++) {
    each_use(f, c[i], mark);
    each_def(f, c[i], mark);
  }
  std::vector<Instr> moves;
  std::unordered_map<int, int64_t> constant(f.constants.begin(), f.constants.end());
  auto rename = [&](int& v) {
    if (v < 0 || !before[size_t(v)]) return;
    if (renamed[size_t(v)] < 0) {
      int r = renamed[size_t(v)] = f.vreg_count++;
      if (auto k = constant.find(v); k != constant.end()) {
        moves.push_back(Instr{LI, 0, r, -1, -1, k->second, -1});
        f.constants.emplace_back(r, k->second);
      } else {
        moves.push_back(Instr{MOV, 0, r, v, -1, 0, -1});
      }
    }
    v = renamed[size_t(v)];
  };
  for (size_t i = split + 1; i < c.size(); i++) {
    Instr& in = c[i];
    rename(in.a);
    rename(in.b);
    rename(in.d);
    if (in.op == CALL || in.op == RET) {
      CallRecord& rec = f.call_records[size_t(in.x)];
      for (Val& v : rec.args) rename(v.reg);
      for (int& r : rec.results) rename(r);
    }
  }
  return moves;
}

}  // namespace

void split_frame(Function& f) {
  std::vector<Instr>& c = f.code;
  size_t n = c.size();
  size_t end = first_call(c);
  if (end == n || end > max_first_part_for_split) return;
  size_t split = split_label(f, end);
  if (split == n) return;
  std::vector<Instr> moves = rename_after(f, split);
  std::vector<Instr> out(c.begin(), c.begin() + int64_t(split) + 1);
  out.push_back(Instr{PROLOGUE});
  out.insert(out.end(), moves.begin(), moves.end());
  out.insert(out.end(), c.begin() + int64_t(split) + 1, c.end());
  c = std::move(out);
}

// Whether the code before the PROLOGUE uses only caller-saved registers
// (or constants loaded at each use); the PROLOGUE goes when not.
void check_frame_split(Function& f, const Allocation& alloc) {
  auto it = std::find_if(f.code.begin(), f.code.end(), [](const Instr& i) { return i.op == PROLOGUE; });
  if (it == f.code.end()) return;
  bool ok = true;
  auto check = [&](int v) {
    int r = alloc.reg[size_t(v)];
    if ((r < 0 && !alloc.load_at_use[size_t(v)]) || callee_saved(r)) ok = false;
  };
  for (auto i = f.code.begin(); i != it; ++i) {
    each_use(f, *i, check);
    each_def(f, *i, check);
  }
  if (!ok) it->op = NOP;
}

}  // namespace Optimizer
