// Clean-up of the IR (see passes.hpp).
#include <string>
#include <vector>

#include "passes.hpp"

namespace Optimizer {

namespace {

// Threading and dead code are repeated: each round can expose more of both
// (a jump that now goes to the next label, code after a new jump); three
// rounds take what the lowering's shapes leave.
constexpr int cleanup_rounds = 3;
// The longest chain of labels followed to find where a jump leads; it also
// stops at a cycle (labels that only jump to each other: an endless loop).
constexpr int max_thread_steps = 64;

// For each position i, the first position at or after i that holds
// neither a label nor a NOP (c.size() when there is none).
std::vector<size_t> next_instructions(const std::vector<Instr>& c) {
  std::vector<size_t> next(c.size() + 1, c.size());
  for (size_t i = c.size(); i-- > 0;) next[i] = c[i].op == LABEL || c[i].op == NOP ? next[i + 1] : i;
  return next;
}

// The position of each label (each is placed once), -1 when not placed.
std::vector<int64_t> label_positions(const Function& f) {
  std::vector<int64_t> pos(size_t(f.label_count), -1);
  for (size_t i = 0; i < f.code.size(); i++)
    if (f.code[i].op == LABEL) pos[size_t(f.code[i].x)] = int64_t(i);
  return pos;
}

// Every branch and jump goes where its label leads: a label followed (past
// other labels) by a jump leads to the jump's target.
void thread_jumps(Function& f) {
  std::vector<Instr>& c = f.code;
  std::vector<size_t> next = next_instructions(c);
  std::vector<int> to(size_t(f.label_count));
  for (int l = 0; l < f.label_count; l++) to[size_t(l)] = l;
  for (size_t i = 0; i < c.size(); i++)
    if (c[i].op == LABEL) {
      size_t j = next[i];
      if (j < c.size() && c[j].op == JMP) to[size_t(c[i].x)] = c[j].x;
    }
  auto resolve = [&](int l) {
    for (int steps = 0; steps < max_thread_steps && to[size_t(l)] != l; steps++) l = to[size_t(l)];
    return l;
  };
  for (Instr& i : c)
    if (i.op == BR || i.op == JMP) i.x = resolve(i.x);
}

// Dead code, jumps to the next label, branches over jumps.
void drop_dead_code(Function& f) {
  std::vector<Instr>& c = f.code;
  std::vector<size_t> next = next_instructions(c);
  std::vector<int64_t> pos = label_positions(f);
  // whether label l is placed among the labels and NOPs from i on
  auto among_next = [&](size_t i, int l) {
    int64_t p = pos[size_t(l)];
    return p >= int64_t(i) && size_t(p) < next[i];
  };
  // the code kept is written over the code read (w <= i: each
  // instruction read gives at most one)
  size_t w = 0;
  bool dead = false;
  for (size_t i = 0; i < c.size(); i++) {
    Instr in = c[i];
    if (in.op == LABEL) dead = false;
    if (dead || in.op == NOP) continue;
    if (in.op == JMP || in.op == BR) {
      if (among_next(i + 1, in.x)) continue;
      size_t j = i + 1;
      if (in.op == BR && j < c.size() && c[j].op == JMP && among_next(j + 1, in.x)) {
        // BR cc L1; JMP L2; L1: -> BR !cc L2
        in.cc = invert(CC(in.cc));
        in.x = c[j].x;
        c[w++] = in;
        i = j;
        dead = true;
        continue;
      }
    }
    c[w++] = in;
    if (in.op == JMP || in.op == RET) dead = true;
  }
  c.resize(w);
}

// Unused labels go; consecutive constant prints become one.
void drop_labels_merge_prints(Function& f) {
  std::vector<Instr>& c = f.code;
  std::vector<char> used(size_t(f.label_count), 0);
  for (const Instr& i : c)
    if (i.op == BR || i.op == JMP) used[size_t(i.x)] = 1;
  size_t w = 0;  // the code kept, written over the code read
  // the parts of the run of constant prints that ends the code kept (two
  // or more: joined once the run ends, so that a long run costs its length)
  std::vector<int> run;
  auto end_run = [&] {
    if (run.size() > 1) {
      std::string joined;
      for (int s : run) joined += f.strings[size_t(s)];
      c[w - 1].x = f.string_id(joined);
    }
    run.clear();
  };
  for (size_t k = 0; k < c.size(); k++) {
    Instr i = c[k];
    if (i.op == LABEL && !used[size_t(i.x)]) continue;
    if (i.op == PSTRL && w > 0 && c[w - 1].op == PSTRL) {
      run.push_back(i.x);
      continue;
    }
    end_run();
    c[w++] = i;
    if (i.op == PSTRL) run.push_back(i.x);
  }
  end_run();
  c.resize(w);
}

}  // namespace

void cleanup(Function& f) {
  for (int round = 0; round < cleanup_rounds; round++) {
    thread_jumps(f);
    drop_dead_code(f);
  }
  drop_labels_merge_prints(f);
}

}  // namespace Optimizer
