#include "long_form.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "../frontend/kivast.hpp"

namespace Mips {

namespace {

// The farthest a branch reaches, in machine instructions from the branch to
// its label: forward (the label after the branch) and backward.
constexpr int64_t reach_forward = 8191;
constexpr int64_t reach_backward = 8192;

// A bound of the machine instructions of any line the table below does not
// know (the longest expansion SPIM has is 9).
constexpr int64_t unknown_bound = 10;  // the most a line makes

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The integer an operand writes (decimal or 0x hexadecimal, maybe negative).
bool integer(std::string_view s, int64_t& v) {
  bool neg = !s.empty() && s.front() == '-';
  if (neg) s.remove_prefix(1);
  int base = 10;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    base = 16;
  }
  if (s.empty() || s.size() > 16) return false;
  uint64_t u = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), u, base);
  if (ec != std::errc() || p != s.data() + s.size() || u > (uint64_t(1) << 40)) return false;
  v = neg ? -int64_t(u) : int64_t(u);
  return true;
}

bool is_reg(std::string_view o) { return !o.empty() && o.front() == '$'; }

// A memory operand: one machine instruction when it is off($r) with a 16-bit
// offset, at most three otherwise (an address through $at).
int64_t memory_bound(std::string_view o) {
  size_t open = o.find('(');
  if (open == std::string_view::npos) return 3;
  std::string_view off = trim(o.substr(0, open));
  int64_t v = 0;
  if (off.empty() || (integer(off, v) && v >= -32768 && v <= 32767)) return 1;
  return 3;
}

// The machine instructions of an immediate operand's load into $at, when the
// instruction needs it (0 for a register).
int64_t load_bound(std::string_view o) { return is_reg(o) ? 0 : 2; }

enum class kind : uint8_t { other, branch, jump };

struct instruction {
  kind k = kind::other;
  int64_t bound = 0;
};

// The machine instructions SPIM makes of `m ops` (at most), and whether it is
// a branch.
instruction classify(std::string_view m, const std::vector<std::string_view>& ops) {
  auto in = [&m](std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), m) != names.end();
  };
  std::string_view last = ops.empty() ? std::string_view() : ops.back();
  if (in({"b"})) return {kind::jump, 1};
  if (in({"beqz", "bnez", "blez", "bgtz", "bltz", "bgez"})) return {kind::branch, 1};
  if (in({"beq", "bne"})) return {kind::branch, 1 + (ops.size() == 3 ? load_bound(ops[1]) : 2)};
  if (in({"blt", "bge", "bgt", "ble", "bltu", "bgeu", "bgtu", "bleu"}))
    return {kind::branch, 2 + (ops.size() == 3 ? load_bound(ops[1]) : 2)};
  if (in({"move", "jr", "jalr", "jal", "j", "syscall", "nop", "mfhi", "mflo", "mthi", "mtlo", "neg", "negu", "not",
          "mult", "multu", "sll", "srl", "sra", "sllv", "srlv", "srav", "lui", "break"}))
    return {kind::other, 1};
  bool arith = in({"add", "addu", "sub", "subu", "slt", "sltu", "addi", "addiu", "slti", "sltiu"});
  bool logic = in({"and", "or", "xor", "andi", "ori", "xori"});
  if (arith || logic || in({"mul", "nor"})) {
    if (ops.size() < 2 || is_reg(last)) return {kind::other, 1};
    int64_t v = 0;
    if (!integer(last, v)) return {kind::other, 3};
    bool fits = arith ? v >= -32767 && v <= 32767 : logic ? v >= 0 && v <= 65535 : false;
    return {kind::other, fits ? 1 : 3};
  }
  if (in({"li"})) {
    int64_t v = 0;
    return {kind::other, integer(last, v) && v >= -32768 && v <= 65535 ? 1 : 2};
  }
  if (in({"la"})) return {kind::other, 3};
  if (in({"lw", "sw", "lb", "lbu", "lh", "lhu", "sb", "sh"})) return {kind::other, memory_bound(last)};
  if (in({"div", "divu"}) && ops.size() == 2 && is_reg(ops[1])) return {kind::other, 1};
  if (in({"div", "divu", "rem", "remu"})) return {kind::other, 4};
  if (in({"seq", "sne", "sge", "sgeu", "sle", "sleu"})) return {kind::other, 4 + load_bound(last)};
  if (in({"sgt", "sgtu"})) return {kind::other, 1 + load_bound(last)};
  return {kind::other, unknown_bound};
}

// The inverse of a conditional branch.
std::string_view inverse(std::string_view m) {
  static constexpr std::string_view pairs[][2] = {
      {"beqz", "bnez"}, {"blez", "bgtz"}, {"bltz", "bgez"}, {"beq", "bne"},   {"blt", "bge"},
      {"bgt", "ble"},   {"bltu", "bgeu"}, {"bgtu", "bleu"},
  };
  for (const auto& p : pairs) {
    if (m == p[0]) return p[1];
    if (m == p[1]) return p[0];
  }
  return {};
}

// The instruction with a 16-bit immediate field that SPIM refuses with an
// immediate that does not fit it (addi $sp, $sp, -40000: a frame of more
// than 32 KB) has a register form that SPIM accepts with any immediate,
// through $at (lui, ori, then the instruction; the code generators never use
// $at): that form, or "" when the immediate fits or is not a number.
std::string_view wide_form(std::string_view m, const std::vector<std::string_view>& ops) {
  static constexpr std::string_view arith[][2] = {{"addi", "add"}, {"addiu", "addu"}, {"slti", "slt"}, {"sltiu", "sltu"}};
  static constexpr std::string_view logic[][2] = {{"andi", "and"}, {"ori", "or"}, {"xori", "xor"}};
  int64_t v = 0;
  if (ops.size() != 3 || !integer(ops[2], v)) return {};
  for (const auto& p : arith)
    if (m == p[0]) return v >= -32768 && v <= 32767 ? std::string_view() : p[1];
  for (const auto& p : logic)
    if (m == p[0]) return v >= 0 && v <= 65535 ? std::string_view() : p[1];
  return {};
}

// The mnemonic's field in a line: the mnemonic and the blanks after it.
size_t field_size(std::string_view line, std::string_view m) {
  size_t end = size_t(m.data() - line.data()) + m.size();
  while (end < line.size() && blank(line[end])) end++;
  return end - size_t(m.data() - line.data());
}

// The mnemonic field of a line with another mnemonic, the operands in the
// same column when the field has the room (one blank after it otherwise).
std::string with_mnemonic(std::string_view line, std::string_view m, std::string_view other) {
  size_t size = field_size(line, m);
  return std::string(other) + std::string(size > other.size() ? size - other.size() : 1, ' ');
}

// A load or store at off($r) with 32768 <= off <= 65535: SPIM puts the
// offset in the instruction's 16 bits as it is, which the machine takes as
// off - 65536 (an offset of 65536 or more, or below -32768, it makes through
// $at, correctly). Such a line goes through $k0 (through_k0).
bool unreachable_offset(std::string_view m, std::string_view o) {
  static constexpr std::string_view memory[] = {"lw", "sw", "lb", "lbu", "lh", "lhu", "sb", "sh"};
  if (std::find(std::begin(memory), std::end(memory), m) == std::end(memory)) return false;
  size_t open = o.find('(');
  int64_t v = 0;
  return open != std::string_view::npos && integer(trim(o.substr(0, open)), v) && v >= 32768 && v <= 65535;
}

// The long form of a load or store at an offset of 32768 to 65535: the
// address's upper half in $k0, the kernel's scratch register, which user
// code never holds a value in (the code generators do not use it, and SPIM's
// exception handler, which does, changes it only between instructions that
// fault, never inside this form), then the offset less 65536:
//     lui  $k0, 1
//     addu $k0, $k0, $b
//     lw   $r, off-65536($k0)
std::string through_k0(std::string_view line, std::string_view m, const std::vector<std::string_view>& ops) {
  std::string_view o = ops[1];
  size_t open = o.find('('), close = o.find(')');
  int64_t v = 0;
  integer(trim(o.substr(0, open)), v);
  std::string_view base = trim(o.substr(open + 1, close - open - 1));
  std::string indent(line.substr(0, size_t(m.data() - line.data())));
  return indent + "lui $k0, 1\n" + indent + "addu $k0, $k0, " + std::string(base) + "\n" + indent +
         std::string(m) + " " + std::string(ops[0]) + ", " + std::to_string(v - 65536) + "($k0)";
}

// One line of the text, at `at` in the whole, without its newline.
struct line_view {
  size_t at;
  std::string_view s;
};

// Calls f(line) for each line of the pieces taken as one text; a line cut
// between pieces is put together in `carried`, which keeps it.
template <class F>
void each_line(const std::vector<std::string_view>& pieces, std::deque<std::string>& carried, F f) {
  size_t at = 0;
  std::string part;
  size_t part_at = 0;
  for (std::string_view piece : pieces) {
    size_t k = 0;
    while (k < piece.size()) {
      size_t nl = piece.find('\n', k);
      if (nl == std::string_view::npos) {
        if (part.empty()) part_at = at + k;
        part.append(piece.substr(k));
        break;
      }
      if (!part.empty()) {
        part.append(piece.substr(k, nl - k));
        carried.push_back(std::move(part));
        part.clear();
        f(line_view{part_at, carried.back()});
      } else {
        f(line_view{at + k, piece.substr(k, nl - k)});
      }
      k = nl + 1;
    }
    at += piece.size();
  }
  if (!part.empty()) {
    carried.push_back(std::move(part));
    f(line_view{part_at, carried.back()});
  }
}

struct edit {
  size_t at, len;
  std::string with;
};

struct branch {
  size_t event;       // its place among the events
  int64_t pos;        // the machine instructions before its line (by the bound)
  int64_t bound;      // its own
  line_view line;
  std::string_view m, label;
  size_t label_at;    // where the label starts in the line
  size_t target = SIZE_MAX;  // the event of the label
  bool jump = false;  // `b`
  bool far = false;
};

// The edits that give the far branches of the text their long form.
std::vector<edit> plan(const std::vector<std::string_view>& pieces, uint64_t& n) {
  std::deque<std::string> carried;
  std::unordered_map<std::string_view, size_t> labels;  // name -> event
  std::vector<int64_t> event_pos;                        // the position of each event
  std::vector<branch> branches;
  std::vector<size_t> branch_of_event;  // the branch of each event (SIZE_MAX for a label)
  bool text = true;
  int64_t pos = 0;
  std::vector<std::string_view> ops;
  std::vector<edit> wides;  // the immediates that do not fit their instruction
  each_line(pieces, carried, [&](line_view l) {
    std::string_view s = l.s;
    if (s.empty()) return;
    if (!blank(s.front()) && s.front() != '#' && s.front() != '.') {
      size_t colon = s.find(':');
      if (colon == std::string_view::npos) return;  // not SPIM's
      std::string_view name = trim(s.substr(0, colon));
      if (text) {
        labels.emplace(name, event_pos.size());
        event_pos.push_back(pos);
        branch_of_event.push_back(SIZE_MAX);
      }
      s = s.substr(colon + 1);
    }
    s = trim(s);
    if (size_t hash = s.find('#'); hash != std::string_view::npos && s.find('"') == std::string_view::npos)
      s = trim(s.substr(0, hash));
    if (s.empty()) return;
    size_t sp = 0;
    while (sp < s.size() && !blank(s[sp])) sp++;
    std::string_view m = s.substr(0, sp);
    if (m.front() == '.') {
      if (m == ".text" || m == ".ktext") text = true;
      else if (m == ".data" || m == ".kdata" || m == ".rdata" || m == ".sdata") text = false;
      else if (text && m != ".globl" && m != ".align" && m != ".extern")
        pos += int64_t(s.size());  // data in the text: no more words than characters
      return;
    }
    if (!text) return;
    ops.clear();
    std::string_view rest = s.substr(sp);
    while (!trim(rest).empty()) {
      size_t comma = rest.find(',');
      ops.push_back(trim(rest.substr(0, comma)));
      if (comma == std::string_view::npos) break;
      rest = rest.substr(comma + 1);
    }
    instruction in = classify(m, ops);
    if (in.k == kind::other && ops.size() == 2 && unreachable_offset(m, ops[1])) {
      wides.push_back(edit{l.at, l.s.size(), through_k0(l.s, m, ops)});
      return;
    }
    if (std::string_view wide = wide_form(m, ops); !wide.empty())
      wides.push_back(edit{l.at + size_t(m.data() - l.s.data()), field_size(l.s, m), with_mnemonic(l.s, m, wide)});
    if (in.k != kind::other && !ops.empty() && (in.k == kind::jump || !inverse(m).empty())) {
      std::string_view label = ops.back();
      branches.push_back(branch{event_pos.size(), pos, in.bound, l, m, label, size_t(label.data() - l.s.data())});
      branches.back().jump = in.k == kind::jump;
      branch_of_event.push_back(branches.size() - 1);
      event_pos.push_back(pos);
    }
    pos += in.bound;
  });
  // every distance is within the text's bound: nothing can be out of reach
  if (pos <= reach_forward) return wides;
  for (branch& b : branches)
    if (auto it = labels.find(b.label); it != labels.end()) b.target = it->second;

  // the far branches, until the long forms move no further one out of reach
  std::vector<int64_t> now(event_pos.size());
  for (bool changed = true; changed;) {
    changed = false;
    int64_t shift = 0;
    for (size_t e = 0; e < event_pos.size(); e++) {
      now[e] = event_pos[e] + shift;
      size_t bi = branch_of_event[e];
      if (bi != SIZE_MAX && branches[bi].far && !branches[bi].jump) shift++;
    }
    for (branch& b : branches) {
      if (b.far || b.target == SIZE_MAX) continue;
      int64_t here = now[b.event], there = now[b.target];
      bool fits = b.target > b.event ? there - here <= reach_forward : here + b.bound - 1 - there <= reach_backward;
      if (!fits) b.far = changed = true;
    }
  }

  std::vector<edit> edits;
  for (const branch& b : branches) {
    if (!b.far) continue;
    // the line's layout: its indent, the mnemonic, the blanks up to the operands
    std::string_view s = b.line.s;
    size_t m_at = size_t(b.m.data() - s.data());
    size_t ops_at = m_at + b.m.size();
    while (ops_at < s.size() && blank(s[ops_at])) ops_at++;
    std::string indent(s.substr(0, m_at));
    auto field = [&](std::string_view mnemonic) {
      size_t pad = ops_at - m_at > mnemonic.size() ? ops_at - m_at - mnemonic.size() : 1;
      return indent + std::string(mnemonic) + std::string(pad, ' ');
    };
    std::string jump = field("j") + std::string(b.label);
    if (b.jump) {
      edits.push_back(edit{b.line.at, s.size(), std::move(jump)});
      continue;
    }
    std::string skip;
    do skip = "__far_" + std::to_string(n++);
    while (labels.count(skip));
    std::string with = field(inverse(b.m)) + std::string(s.substr(ops_at, b.label_at - ops_at)) + skip +
                       std::string(s.substr(b.label_at + b.label.size())) + "\n" + jump + "\n" + skip + ":";
    edits.push_back(edit{b.line.at, s.size(), std::move(with)});
  }
  if (!wides.empty()) {
    edits.insert(edits.end(), wides.begin(), wides.end());
    std::sort(edits.begin(), edits.end(), [](const edit& a, const edit& b) { return a.at < b.at; });
  }
  return edits;
}

}  // namespace

bool surely_fits(uint64_t lines, int64_t frame_bytes) {
  return lines * uint64_t(unknown_bound) <= uint64_t(reach_forward) && frame_bytes < 32000;
}

code long_forms(code&& text, uint64_t& far_labels) {
  std::vector<std::string_view> pieces;
  text.each_range([&pieces](std::string_view s) { pieces.push_back(s); });
  std::vector<edit> edits = plan(pieces, far_labels);
  if (edits.empty()) return std::move(text);
  code out;
  size_t at = 0, next = 0;  // where the piece starts in the whole; the next edit
  for (std::string_view piece : pieces) {
    size_t k = 0;  // the bytes of the piece already given
    while (k < piece.size()) {
      if (next < edits.size() && edits[next].at < at + piece.size()) {
        const edit& e = edits[next];
        if (e.at >= at + k) {
          out += code::range(piece.data() + k, e.at - at - k);
          out += Mips::text(e.with);
          k = e.at - at;
        }
        // skip what the edit replaces, in this piece and maybe the next
        size_t end = e.at + e.len;
        if (end <= at + piece.size()) {
          k = end - at;
          next++;
        } else {
          k = piece.size();
        }
        continue;
      }
      out += code::range(piece.data() + k, piece.size() - k);
      k = piece.size();
    }
    at += piece.size();
  }
  return out;
}

code long_forms(code&& text) {
  uint64_t far_labels = 0;
  return long_forms(std::move(text), far_labels);
}

std::string long_forms(std::string&& text) {
  uint64_t far_labels = 0;
  return long_forms(std::move(text), far_labels);
}

std::string long_forms(std::string&& text, uint64_t& far_labels) {
  std::vector<edit> edits = plan({std::string_view(text)}, far_labels);
  if (edits.empty()) return std::move(text);
  std::string out;
  out.reserve(text.size() + 64 * edits.size());
  size_t at = 0;
  for (const edit& e : edits) {
    out.append(text, at, e.at - at);
    out.append(e.with);
    at = e.at + e.len;
  }
  out.append(text, at, std::string::npos);
  return out;
}

}  // namespace Mips
