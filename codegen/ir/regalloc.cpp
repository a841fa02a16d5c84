// Register allocation (see regalloc.hpp).
#include "regalloc.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Optimizer {

namespace {

// Finding a free register for each constant is quadratic (constants by
// other ranges); past this many steps no constant gets one (all are
// loaded at each use).
constexpr size_t max_constant_work = 4000000;
// A use inside k nested loops weighs 16^k (a loop is taken to run about 16
// times), capped so that the sum cannot overflow; a constant gets a
// register only when it weighs at least one use in a loop.
constexpr int64_t loop_weight = 16;
constexpr int64_t max_use_weight = int64_t(1) << 40;
constexpr int64_t min_weight_for_register = loop_weight;

// The registers whose writes the precolouring tracks: $v0-$v1 and $a0-$a3
// (numbers 2 to 7).
constexpr int first_tracked = 2, tracked_count = 6;

// For each op, the tracked registers it overwrites (bit r - 2 for register r).
unsigned clobber_mask(Op op) {
  switch (op) {
    case CALL: return 0x3f;  // all of them
    case RET: return 0x3;    // $v0, $v1
    case PINT: case PSTR: case PSTRL: case PBOOL: case NEW: return 0x5;  // $v0, $a0 (a system call)
    case PHEX: return 0x3d;  // $v0, $a0-$a3 (the routine)
    default: return 0;
  }
}

bool by_start(const std::vector<int64_t>& start, int a, int b) {
  return start[size_t(a)] != start[size_t(b)] ? start[size_t(a)] < start[size_t(b)] : a < b;
}

class Allocator {
 public:
  explicit Allocator(const Function& f) : f_(f), nv_(size_t(f.vreg_count)) {}

  Allocation run() {
    live_ranges();
    find_loops();
    stretch_over_loops();
    precolour();
    std::sort(order_.begin(), order_.end(), [&](int a, int b) { return by_start(start_, a, b); });
    alloc_.reg.assign(nv_, -1);
    alloc_.slot.assign(nv_, -1);
    alloc_.load_at_use.assign(nv_, 0);
    alloc_.constant_value.assign(nv_, 0);
    linear_scan();
    constant_registers();
    for (int r : saved_regs)
      if (saved_used_[r]) alloc_.saved.push_back(r);
    return std::move(alloc_);
  }

 private:
  const Function& f_;
  size_t nv_;
  std::vector<int64_t> start_, end_;  // each vreg's range (end -1: never mentioned)
  std::vector<int> hint_;             // a vreg whose register a MOV's destination would like
  std::vector<int64_t> label_pos_;
  std::vector<int64_t> calls_;        // the positions of the calls, in order
  std::vector<std::pair<int64_t, int64_t>> loops_;  // (header, end of back edge), by header
  std::vector<char> is_constant_;
  std::vector<int> order_, constants_;  // the ranges to allocate: the others, the constants
  std::vector<int> fixed_;              // precoloured register per vreg, or -1
  Allocation alloc_;
  std::vector<std::vector<std::pair<int64_t, int64_t>>> taken_ = std::vector<std::vector<std::pair<int64_t, int64_t>>>(32);
  bool saved_used_[32] = {};

  // First and last mentions, labels, calls, MOV hints.
  void live_ranges() {
    start_.assign(nv_, INT64_MAX);
    end_.assign(nv_, -1);
    hint_.assign(nv_, -1);
    label_pos_.assign(size_t(f_.label_count), -1);
    const auto& c = f_.code;
    for (size_t i = 0; i < c.size(); i++) {
      int64_t p = 2 * int64_t(i);
      each_use(f_, c[i], [&](int v) {
        start_[size_t(v)] = std::min(start_[size_t(v)], p);
        end_[size_t(v)] = std::max(end_[size_t(v)], p);
      });
      each_def(f_, c[i], [&](int v) {
        start_[size_t(v)] = std::min(start_[size_t(v)], p + 1);
        end_[size_t(v)] = std::max(end_[size_t(v)], p + 1);
      });
      if (c[i].op == LABEL) label_pos_[size_t(c[i].x)] = p;
      if (c[i].op == CALL && f_.call_records[size_t(c[i].x)].returns) calls_.push_back(p);
      if (c[i].op == MOV && c[i].a >= 0 && start_[size_t(c[i].d)] == p + 1) hint_[size_t(c[i].d)] = c[i].a;
    }
  }

  // The loops: a backward branch or jump, from its label to just after it.
  void find_loops() {
    const auto& c = f_.code;
    for (size_t i = 0; i < c.size(); i++)
      if ((c[i].op == BR || c[i].op == JMP) && label_pos_[size_t(c[i].x)] >= 0 &&
          label_pos_[size_t(c[i].x)] < 2 * int64_t(i))
        loops_.emplace_back(label_pos_[size_t(c[i].x)], 2 * int64_t(i) + 1);
    std::sort(loops_.begin(), loops_.end());
  }

  // A range live into a loop (starting before its header, ending inside
  // it) lasts to the loop's end; the ranges are sorted into the constants
  // and the others.
  void stretch_over_loops() {
    is_constant_.assign(nv_, 0);
    for (const auto& kv : f_.constants) is_constant_[size_t(kv.first)] = 1;
    order_.reserve(nv_);
    // The range ends at the latest end of the loops whose header it covers,
    // again until no such loop ends later: with the loops by header, that
    // is the largest end over an interval of them, which a table of the
    // largest end over each run of 2^k loops gives in two looks.
    size_t nl = loops_.size();
    std::vector<std::vector<int64_t>> most = {std::vector<int64_t>(nl)};
    for (size_t k = 0; k < nl; k++) most[0][k] = loops_[k].second;
    for (size_t w = 1; 2 * w <= nl; w *= 2) {
      const std::vector<int64_t>& prev = most.back();
      std::vector<int64_t> row(nl - 2 * w + 1);
      for (size_t k = 0; k < row.size(); k++) row[k] = std::max(prev[k], prev[k + w]);
      most.push_back(std::move(row));
    }
    auto largest_end = [&](size_t lo, size_t hi) {  // over loops lo to hi - 1, lo < hi
      size_t level = 0;
      while (size_t(2) << level <= hi - lo) level++;
      return std::max(most[level][lo], most[level][hi - (size_t(1) << level)]);
    };
    auto header_after = [&](int64_t p) {  // the first loop whose header is after p
      return size_t(std::upper_bound(loops_.begin(), loops_.end(), p,
                                     [](int64_t q, const std::pair<int64_t, int64_t>& l) { return q < l.first; }) -
                    loops_.begin());
    };
    for (size_t v = 0; v < nv_; v++) {
      if (end_[v] < 0) continue;
      size_t lo = header_after(start_[v]);
      for (;;) {
        size_t hi = header_after(end_[v]);
        if (lo >= hi) break;
        int64_t e = largest_end(lo, hi);
        if (e <= end_[v]) break;
        end_[v] = e;
      }
      (is_constant_[v] ? constants_ : order_).push_back(int(v));
    }
  }

  // Whether v's range is live across a call: one at p that it starts
  // before and ends after (p + 1).
  bool crosses_call(int v) const {
    auto it = std::upper_bound(calls_.begin(), calls_.end(), start_[size_t(v)] - 1);
    while (it != calls_.end() && *it <= start_[size_t(v)]) ++it;
    return it != calls_.end() && *it + 1 < end_[size_t(v)];
  }

  // ---- precolouring ----

  // The register each vreg would like: a parameter's $a register, the $v0
  // of a new block, the $a / $v register of an argument or returned value,
  // the $v register of a call's result.
  std::vector<int> wanted_registers() const {
    std::vector<int> want(nv_, -1);
    for (const Instr& i : f_.code) {
      if (i.op == ARG && i.imm < 4) want[size_t(i.d)] = a0 + int(i.imm);
      if (i.op == NEW) want[size_t(i.d)] = v0;  // the block's address stays in $v0
    }
    for (const Instr& i : f_.code) {
      if (i.op != CALL && i.op != RET) continue;
      const CallRecord& rec = f_.call_records[size_t(i.x)];
      size_t nreg = i.op == CALL ? 4 : 2;
      int base = i.op == CALL ? a0 : v0;
      for (size_t k = 0; k < rec.args.size() && k < nreg; k++)
        if (rec.args[k].reg >= 0 && want[size_t(rec.args[k].reg)] < 0) want[size_t(rec.args[k].reg)] = base + int(k);
      for (size_t k = 0; k < rec.results.size() && k < 2; k++)
        if (want[size_t(rec.results[k])] < 0) want[size_t(rec.results[k])] = v0 + int(k);
    }
    return want;
  }

  // Whether v can stay in r: nothing writes r strictly inside v's range,
  // and when v's last use is a call or return that loads r before reading v
  // for a later argument, not there either.
  bool can_stay(int v, int r, const std::vector<std::vector<int>>& clobbers) const {
    int64_t s = start_[size_t(v)], e = end_[size_t(v)];
    int64_t lo = s / 2 + 1, hi = (e + 1) / 2 - 1;
    const auto& writes = clobbers[size_t(r - first_tracked)];
    if (lo <= hi && writes[size_t(hi + 1)] - writes[size_t(lo)] > 0) return false;
    if (e % 2 == 0) {
      // the last use: a call or return that loads its registers in order
      // would overwrite r before reading v for a later slot
      const Instr& i = f_.code[size_t(e / 2)];
      if (i.op == CALL || i.op == RET) {
        const CallRecord& rec = f_.call_records[size_t(i.x)];
        int base = i.op == CALL ? a0 : v0;
        int nreg = i.op == CALL ? 4 : 2;
        int slot_of_r = r - base;
        if (slot_of_r >= 0 && slot_of_r < nreg)
          for (size_t k = 0; k < rec.args.size() && k < size_t(nreg); k++)
            if (rec.args[k].reg == v && int(k) > slot_of_r) return false;
      }
    }
    return true;
  }

  // Values that live in the argument and result registers: a parameter in
  // its $a register, an argument computed into its $a register, a result
  // left in $v0/$v1 or a returned value computed there, when nothing
  // writes that register during the value's range (a call, a system call),
  // earlier ranges first.
  void precolour() {
    const auto& c = f_.code;
    size_t n = c.size();
    // clobbers[r - 2][i]: how many instructions before i write register r
    std::vector<std::vector<int>> clobbers(tracked_count, std::vector<int>(n + 1, 0));
    for (size_t i = 0; i < n; i++) {
      unsigned mask = clobber_mask(c[i].op);
      for (int r = 0; r < tracked_count; r++)
        clobbers[size_t(r)][i + 1] = clobbers[size_t(r)][i] + int((mask >> r) & 1);
    }
    std::vector<int> want = wanted_registers();
    fixed_.assign(nv_, -1);
    std::vector<int> cands;
    for (int v = 0; v < f_.vreg_count; v++)
      if (want[size_t(v)] >= 0 && end_[size_t(v)] >= 0 && !is_constant_[size_t(v)] && !f_.kept_in_memory(v) &&
          can_stay(v, want[size_t(v)], clobbers))
        cands.push_back(v);
    std::sort(cands.begin(), cands.end(), [&](int a, int b) { return by_start(start_, a, b); });
    int64_t busy_until[first_tracked + tracked_count];
    for (auto& b : busy_until) b = -1;
    for (int v : cands) {
      int r = want[size_t(v)];
      if (start_[size_t(v)] <= busy_until[r]) continue;
      fixed_[size_t(v)] = r;
      busy_until[r] = end_[size_t(v)];
    }
  }

  // ---- the scan ----

  void spill(int v) {
    alloc_.reg[size_t(v)] = -1;
    alloc_.slot[size_t(v)] = alloc_.slot_count++;
  }

  // The free register for v: its MOV hint's, a $t register when v is not
  // live across a call, an $s register; -1 when none is free.
  int free_register(int v, bool cross, const bool* free) const {
    int h = hint_[size_t(v)];
    if (h >= 0 && alloc_.reg[size_t(h)] >= 0 && free[alloc_.reg[size_t(h)]] &&
        (!cross || callee_saved(alloc_.reg[size_t(h)])))
      return alloc_.reg[size_t(h)];
    if (!cross)
      for (int r : temp_regs)
        if (free[r]) return r;
    for (int r : saved_regs)
      if (free[r]) return r;
    return -1;
  }

  // The ranges by start: each gets a free register, or the register of the
  // active range that ends last (spilled in its place) when that ends after
  // it, or a spill slot.
  void linear_scan() {
    std::vector<int64_t> weight;
    if (f_.spill_by_weight) weight = use_weights(false);
    bool free[32] = {};
    for (int r : temp_regs) free[r] = true;
    for (int r : saved_regs) free[r] = true;
    std::vector<int> active;  // vregs holding registers
    for (int v : order_) {
      if (fixed_[size_t(v)] >= 0) {
        alloc_.reg[size_t(v)] = fixed_[size_t(v)];
        continue;
      }
      if (f_.kept_in_memory(v)) {
        spill(v);
        continue;
      }
      int64_t s = start_[size_t(v)];
      for (size_t k = 0; k < active.size();) {
        int a = active[k];
        if (end_[size_t(a)] < s) {
          free[alloc_.reg[size_t(a)]] = true;
          active[k] = active.back();
          active.pop_back();
        } else {
          k++;
        }
      }
      bool cross = crosses_call(v);
      int pick = free_register(v, cross, free);
      if (pick < 0) {
        // spill the range that ends last (this one, or one holding a register it may take)
        int victim = -1;
        if (f_.spill_by_weight) {
          // the range used least, the one ending last of those equal
          auto lighter = [&](int a, int b) {
            int64_t wa = weight[size_t(a)], wb = weight[size_t(b)];
            return wa != wb ? wa < wb : end_[size_t(a)] > end_[size_t(b)];
          };
          for (int a : active)
            if ((!cross || callee_saved(alloc_.reg[size_t(a)])) && (victim < 0 || lighter(a, victim))) victim = a;
          if (victim >= 0 && !lighter(victim, v)) victim = -1;
        } else {
          for (int a : active)
            if ((!cross || callee_saved(alloc_.reg[size_t(a)])) &&
                (victim < 0 || end_[size_t(a)] > end_[size_t(victim)]))
              victim = a;
          if (victim >= 0 && end_[size_t(victim)] <= end_[size_t(v)]) victim = -1;
        }
        if (victim >= 0) {
          pick = alloc_.reg[size_t(victim)];
          spill(victim);
          active.erase(std::find(active.begin(), active.end(), victim));
          free[pick] = true;
        } else {
          spill(v);
          continue;
        }
      }
      free[pick] = false;
      alloc_.reg[size_t(v)] = pick;
      if (callee_saved(pick)) saved_used_[pick] = true;
      taken_[size_t(pick)].emplace_back(start_[size_t(v)], end_[size_t(v)]);
      active.push_back(v);
    }
  }

  // ---- the constants ----

  // Each constant's weight: its uses, each counting loop_weight^depth (the
  // number of loops holding it, counted by a sweep over the positions).
  // (constants: their uses only; all: the uses and definitions of every range)
  std::vector<int64_t> constant_weights() const { return use_weights(true); }
  std::vector<int64_t> use_weights(bool constants) const {
    std::vector<int64_t> weight(nv_, 0);
    const auto& c = f_.code;
    if (loops_.empty() && constants) return weight;
    std::vector<int> starts(2 * c.size() + 2, 0);  // loops starting at p, minus those ended before p
    for (const auto& [h, j] : loops_) {
      starts[size_t(h)]++;
      starts[size_t(j) + 1]--;
    }
    int depth = 0;
    for (size_t i = 0; i < c.size(); i++) {
      depth += starts[2 * i];  // the uses are read at 2i
      int64_t w = 1;
      for (int k = 0; k < depth && w < max_use_weight; k++) w *= loop_weight;
      each_use(f_, c[i], [&](int v) {
        if (!constants || is_constant_[size_t(v)]) weight[size_t(v)] += w;
      });
      if (!constants) each_def(f_, c[i], [&](int v) { weight[size_t(v)] += w; });
      depth += starts[2 * i + 1];
    }
    return weight;
  }

  // Whether register r is free over [s0, e0] (given no range that meets it).
  bool free_over(int r, int64_t s0, int64_t e0) const {
    for (const auto& [s1, e1] : taken_[size_t(r)])
      if (s1 <= e0 && s0 <= e1) return false;
    return true;
  }

  // The constants last, in the registers left free over their ranges,
  // those used most inside loops first; the others are loaded at each use.
  // Only a constant used inside a loop is worth a register (a load at the
  // start runs even when no use does); one live across a call takes a
  // callee-saved register, one already saved first.
  void constant_registers() {
    for (const auto& [v, k] : f_.constants) {
      alloc_.load_at_use[size_t(v)] = 1;
      alloc_.constant_value[size_t(v)] = k;
    }
    if (constants_.size() * order_.size() > max_constant_work) return;
    std::vector<int64_t> weight = constant_weights();
    std::stable_sort(constants_.begin(), constants_.end(),
                     [&](int a, int b) { return weight[size_t(a)] > weight[size_t(b)]; });
    for (int v : constants_) {
      if (weight[size_t(v)] < min_weight_for_register) continue;
      int64_t s0 = start_[size_t(v)], e0 = end_[size_t(v)];
      bool cross = crosses_call(v);
      int pick = -1;
      if (!cross)
        for (int r : temp_regs)
          if (free_over(r, s0, e0)) {
            pick = r;
            break;
          }
      if (pick < 0)  // a callee-saved register already saved, else a new one
        for (int pass = 0; pass < 2 && pick < 0; pass++)
          for (int r : saved_regs)
            if ((pass == 1 || saved_used_[r]) && free_over(r, s0, e0)) {
              pick = r;
              break;
            }
      if (pick < 0) continue;
      taken_[size_t(pick)].emplace_back(s0, e0);
      if (callee_saved(pick)) saved_used_[pick] = true;
      alloc_.reg[size_t(v)] = pick;
      alloc_.load_at_use[size_t(v)] = 0;
    }
  }
};

}  // namespace

Allocation allocate(const Function& f) { return Allocator(f).run(); }

}  // namespace Optimizer
