// Go mode's clean-up of its lowered code (see passes.hpp).
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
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

// Past this much work (instructions times words of the sets, per round) or
// this many rounds, the nil checks all stay.
constexpr size_t max_nil_work = 4000000;
constexpr int max_nil_rounds = 12;

// Nil checks of a pointer known not to be nil dropped: the registers that
// some branch compares with zero are followed through the code (a forward
// analysis to a fixed point over the labels); a register is known not nil
// after a branch on it being nil falls through, at the target of one
// taken when it is not, after NEW or LA, and after a copy of one known.
// A branch taken when such a register is not nil becomes a jump; one taken
// when it is nil goes.
void drop_nil_checks(Function& f) {
  std::vector<Instr>& c = f.code;
  std::vector<int> bit(size_t(f.vreg_count), -1);
  int nbits = 0;
  for (const Instr& i : c)
    if (i.op == BR && i.b == ZERO && (i.cc == EQ || i.cc == NE) && i.a >= 0 && bit[size_t(i.a)] < 0)
      bit[size_t(i.a)] = nbits++;
  if (nbits == 0) return;
  size_t words = (size_t(nbits) + 63) / 64;
  if (c.size() * words > max_nil_work) return;
  // the sets: `words` words each; the labels' sets lie end to end in `in`
  // (one vector per label, and one per branch's edge, were a third of
  // this pass's time in allocations)
  std::vector<uint64_t> in(size_t(f.label_count) * words, ~uint64_t(0));
  std::vector<uint64_t> cur(words), edge(words);
  auto label_set = [&](int l) { return in.data() + size_t(l) * words; };
  auto meet = [words](uint64_t* into, const uint64_t* s) {
    bool changed = false;
    for (size_t w = 0; w < words; w++) {
      uint64_t v = into[w] & s[w];
      changed |= v != into[w];
      into[w] = v;
    }
    return changed;
  };
  auto fill = [](std::vector<uint64_t>& s, uint64_t v) {
    for (uint64_t& w : s) w = v;
  };
  auto put = [&](std::vector<uint64_t>& s, int r, bool on) {
    if (r < 0 || bit[size_t(r)] < 0) return;
    uint64_t m = uint64_t(1) << (bit[size_t(r)] % 64);
    if (on)
      s[size_t(bit[size_t(r)] / 64)] |= m;
    else
      s[size_t(bit[size_t(r)] / 64)] &= ~m;
  };
  auto has = [&](const std::vector<uint64_t>& s, int r) {
    return r >= 0 && bit[size_t(r)] >= 0 && (s[size_t(bit[size_t(r)] / 64)] >> (bit[size_t(r)] % 64) & 1);
  };
  // one walk: the state before each instruction; false when a label's set shrank
  auto walk = [&](bool rewrite) {
    bool changed = false;
    fill(cur, 0);
    for (Instr& i : c) {
      if (i.op == LABEL) {
        meet(cur.data(), label_set(i.x));
        continue;
      }
      if (i.op == BR || i.op == JMP) {
        edge = cur;
        if (i.op == BR && i.b == ZERO && i.cc == NE) put(edge, i.a, true);
        changed |= meet(label_set(i.x), edge.data());
        if (i.op == JMP) {
          fill(cur, ~uint64_t(0));
          continue;
        }
        if (i.b == ZERO && (i.cc == EQ || i.cc == NE) && has(cur, i.a) && rewrite) {
          if (i.cc == NE)
            i = Instr{JMP, 0, -1, -1, -1, 0, i.x};
          else
            i = Instr{NOP};
          if (i.op == JMP) fill(cur, ~uint64_t(0));
          continue;
        }
        if (i.b == ZERO && i.cc == EQ) put(cur, i.a, true);
        continue;
      }
      if (i.op == RET || (i.op == CALL && !f.call_records[size_t(i.x)].returns)) {
        fill(cur, ~uint64_t(0));
        continue;
      }
      bool copy_known = i.op == MOV && has(cur, i.a);
      each_def(f, i, [&](int r) { put(cur, r, false); });
      if (i.op == NEW || i.op == LA || copy_known) put(cur, i.d, true);
    }
    return changed;
  };
  for (int round = 0;; round++) {
    if (round == max_nil_rounds) return;
    if (!walk(false)) break;
  }
  walk(true);
}

// The constants loaded once: each register that one LI alone defines is
// replaced by the function's register for its value, which is loaded after
// the parameters and which the register allocator treats as a constant
// (Function::constants: a register of its own where it is used in loops,
// loaded at each use otherwise), as the default mode's lowering does.
void share_constants(Function& f) {
  std::vector<int> defs(size_t(f.vreg_count), 0);
  for (const Instr& i : f.code) each_def(f, i, [&](int r) { defs[size_t(r)]++; });
  std::vector<int> to(size_t(f.vreg_count), -1);
  std::unordered_map<int64_t, int> of_value;
  for (Instr& i : f.code) {
    if (i.op != LI || i.d < 0 || defs[size_t(i.d)] != 1) continue;
    auto [it, fresh] = of_value.try_emplace(i.imm, -1);
    if (fresh) {
      it->second = f.vreg_count++;
      f.constants.emplace_back(it->second, i.imm);
    }
    to[size_t(i.d)] = it->second;
    i = Instr{NOP};
  }
  if (of_value.empty()) return;
  auto rename = [&](int& r) {
    if (r >= 0 && size_t(r) < to.size() && to[size_t(r)] >= 0) r = to[size_t(r)];
  };
  for (Instr& i : f.code) {
    rename(i.a);
    rename(i.b);
  }
  for (CallRecord& rec : f.call_records)
    for (Val& v : rec.args) rename(v.reg);
  size_t at = 0;
  while (at < f.code.size() && f.code[at].op == ARG) at++;
  std::vector<Instr> loads;
  for (const auto& [r, k] : f.constants) loads.push_back(Instr{LI, 0, r, -1, -1, k, -1});
  f.code.insert(f.code.begin() + int64_t(at), loads.begin(), loads.end());
}

// -O: values numbered over straight code (from a label to the next
// branch, jump, label, call or return; the label just after an index check,
// which only the check's branch reaches, continues it): a pure instruction
// computing a value some register still holds becomes a copy of that
// register, and an index check of an index already checked against the same
// length (x <u y known) branches straight past its panic.
void number_values(Function& f) {
  std::vector<Instr>& c = f.code;
  std::vector<int> refs(size_t(f.label_count), 0);
  for (const Instr& i : c)
    if ((i.op == BR || i.op == JMP) && i.x >= 0) refs[size_t(i.x)]++;
  // value numbers: 0 is $zero; vn[r] counts in the current stretch only when
  // stamp[r] is its number
  std::vector<int64_t> vn(size_t(f.vreg_count), 0), stamp(size_t(f.vreg_count), -1);
  int64_t stretch = 0, next = 1;
  auto number = [&](int r) -> int64_t {
    if (r == ZERO) return 0;
    if (r < 0) return -1;
    if (stamp[size_t(r)] != stretch) {
      stamp[size_t(r)] = stretch;
      vn[size_t(r)] = next++;
    }
    return vn[size_t(r)];
  };
  auto set_number = [&](int r, int64_t v) {
    stamp[size_t(r)] = stretch;
    vn[size_t(r)] = v;
  };
  struct key {
    Op op;
    int64_t a, b, imm;
    int x;
    bool operator<(const key& o) const {
      return std::tie(op, a, b, imm, x) < std::tie(o.op, o.a, o.b, o.imm, o.x);
    }
  };
  std::map<key, std::pair<int64_t, int>> computed;  // -> (value number, a register that held it)
  std::map<int64_t, int64_t> constants;             // LI's value -> its value number
  std::set<std::pair<int64_t, int64_t>> below;      // (x, y): x <u y known
  auto reset = [&] {
    stretch++;
    computed.clear();
    constants.clear();
    below.clear();
  };
  // an index check at k: SLTU ok, x, y; BR NE ok, 0, L; a call that never
  // returns; LABEL L that nothing else reaches
  auto check_at = [&](size_t k) {
    return k + 3 < c.size() && c[k].op == SLTU && c[k + 1].op == BR && c[k + 1].cc == NE && c[k + 1].a == c[k].d &&
           c[k + 1].b == ZERO && c[k + 2].op == CALL && !f.call_records[size_t(c[k + 2].x)].returns &&
           c[k + 3].op == LABEL && c[k + 3].x == c[k + 1].x && refs[size_t(c[k + 1].x)] == 1;
  };
  size_t continue_at = SIZE_MAX;  // the label of the check being passed
  for (size_t k = 0; k < c.size(); k++) {
    Instr& i = c[k];
    if (i.op == LABEL) {
      if (k != continue_at) reset();
      continue;
    }
    if (check_at(k)) {
      std::pair<int64_t, int64_t> fact{number(i.a), number(i.b)};
      if (below.count(fact)) c[k + 1] = Instr{JMP, 0, -1, -1, -1, 0, c[k + 1].x};
      below.insert(fact);
      continue_at = k + 3;
      set_number(i.d, next++);
      k += 2;  // the branch and the call: nothing they define is read after
      continue;
    }
    if (i.op == BR || i.op == JMP || i.op == RET || i.op == CALL) {
      reset();
      continue;
    }
    if (i.op == LI && i.d >= 0) {
      auto [it, fresh] = constants.try_emplace(i.imm, next);
      if (fresh) next++;
      set_number(i.d, it->second);
      continue;
    }
    if (i.op == MOV && i.d >= 0 && i.a != -1) {
      set_number(i.d, number(i.a));
      continue;
    }
    if (pure(i.op) && i.d >= 0) {
      key kk{i.op, number(i.a), number(i.b), i.imm, i.x};
      auto it = computed.find(kk);
      if (it != computed.end() && stamp[size_t(it->second.second)] == stretch &&
          vn[size_t(it->second.second)] == it->second.first && it->second.second != i.d) {
        int64_t v = it->second.first;
        i = Instr{MOV, 0, i.d, it->second.second, -1, 0, -1};
        set_number(i.d, v);
        continue;
      }
      int64_t v = next++;
      set_number(i.d, v);
      computed[kk] = {v, i.d};
      continue;
    }
    each_def(f, i, [&](int r) { set_number(r, next++); });
  }
}

}  // namespace

void go_peephole(Function& f, bool optimize) {
  drop_nil_checks(f);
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
  if (optimize) {
    number_values(f);
    std::fill(uses.begin(), uses.end(), 0);
    for (const Instr& i : f.code) each_use(f, i, [&](int r) { uses[size_t(r)]++; });
  }
  // definitions nobody reads; loads too: Go mode checks every address it
  // reads at (nil pointers, indices) before the load, which never faults
  for (bool changed = true; changed;) {
    changed = false;
    for (Instr& i : f.code) {
      if (!(pure(i.op) || i.op == LW || i.op == LBU) || i.d < 0 || uses[size_t(i.d)] != 0) continue;
      each_use(f, i, [&](int r) { uses[size_t(r)]--; });
      i = Instr{NOP};
      changed = true;
    }
  }
  share_constants(f);
}

}  // namespace Optimizer
