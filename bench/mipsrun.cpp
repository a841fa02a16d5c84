// mipsrun: runs a SPIM assembly file (as kivc writes it) the way SPIM does,
// and counts the machine instructions it executes.
//
//     mipsrun [--max N] [--trace] [--profile] [--symbols] [--stack BYTES] [--ldata BYTES] file.s
//
// The program's output goes to stdout exactly as SPIM prints it (without
// SPIM's banner); the last line on stderr is "instructions: N". --trace
// writes the address and name of each executed machine instruction on
// stderr, --profile the count of each function (most first). --symbols
// prints every label with its address and runs nothing.
//
// Every source line is expanded into the machine instructions SPIM 8.0
// assembles for it (its pseudo-instructions: li, la, blt, seq, three-operand
// div, immediates that do not fit 16 bits, loads and stores at a label, ...),
// at the addresses SPIM gives them, and the count is the number of those
// executed, plus the 9 of SPIM's start-up code (6 before `jal main`, then
// `nop`, `li $v0, 10`, `syscall`). The expansions were established against
// SPIM's `step` trace (bench/spim_trace.py, bench/counts.py).
//
// Faults are handled as SPIM's default exception handler does: an
// arithmetic overflow (add, addi, sub), a bad or unaligned data address, a
// `break` or a trap prints "  Exception N  [name]  occurred and ignored" on
// stdout, leaves the destination register as it was (a load that faults
// sets it to 0, as SPIM's does), counts the 44
// instructions SPIM's handler executes and goes on after the faulting
// instruction. SPIM also writes "Exception occurred at PC=..." on stderr;
// mipsrun writes the same line there. A jump to an address outside the
// program prints SPIM's "Exception 6  [Bad instruction address]" line once
// and stops the run (SPIM prints it over and over); running past the last
// instruction stops with SPIM's "Attempt to execute non-instruction" on
// stderr. stderr ends with "faults: K" (when K > 0) and "instructions: N".
// System call 15 writes $a2 bytes at $a1 to descriptor $a0 (1: the
// program's output, 2: stderr), as SPIM's write; an exit through system
// call 17 with a code other than 0 puts "exit code: N" on stderr (mipsrun's
// own status stays 0: the program ran to its exit).
//
// Memory: the data segment from 0x10000000 (user data at 0x10010000, the
// heap from 0x10020000, as SPIM's first sbrk) up to --ldata bytes, by
// default 200,000,000 as `spim -ldata 200000000`; the stack below
// 0x80000000 of SPIM's default 512 KB (--stack, as its -lstack).
//
// Exit status: 0 when the program ran to its exit (faults or not), 1 for an
// assembly error (reported as "file:line: message"), 2 for a bad command
// line, an unreadable file, a jump out of the program, an unknown syscall,
// the data or stack limit passed, or --max reached.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// ---- machine instructions ----
enum Op : uint8_t {
  // R-type, rd <- rs op rt
  ADD, ADDU, SUB, SUBU, AND, OR, XOR, NOR, SLT, SLTU, SLLV, SRLV, SRAV, MUL,
  // rs, rt
  MULT, MULTU, DIV, DIVU, MADD, MADDU, MSUB, MSUBU,
  MFHI, MFLO, MTHI, MTLO, MOVN, MOVZ, CLZ, CLO,
  // rt <- rs op imm
  ADDI, ADDIU, ANDI, ORI, XORI, SLTI, SLTIU, LUI,
  // rd <- rt shift shamt (imm)
  SLL, SRL, SRA,
  // loads and stores: rt, imm(rs)
  LW, LB, LBU, LH, LHU, SW, SB, SH,
  // branches to `target` (an instruction index)
  BEQ, BNE, BLEZ, BGTZ, BLTZ, BGEZ, BLTZAL, BGEZAL, J, JAL,
  JR, JALR,
  SYSCALL, BREAK, NOP,
  TEQ, TNE, TGE, TGEU, TLT, TLTU, TEQI, TNEI, TGEI, TGEIU, TLTI, TLTIU,
  OP_COUNT
};

const char* const op_names[OP_COUNT] = {
    "add",  "addu", "sub",   "subu",  "and",    "or",     "xor",  "nor",  "slt",  "sltu", "sllv", "srlv",
    "srav", "mul",  "mult",  "multu", "div",    "divu",   "madd", "maddu", "msub", "msubu", "mfhi", "mflo",
    "mthi", "mtlo", "movn", "movz", "clz", "clo", "addi", "addiu",
    "andi", "ori",  "xori",  "slti",  "sltiu",  "lui",    "sll",  "srl",  "sra",  "lw",   "lb",   "lbu",
    "lh",   "lhu",  "sw",    "sb",    "sh",     "beq",    "bne",  "blez", "bgtz", "bltz", "bgez", "bltzal",
    "bgezal", "j",  "jal",   "jr",    "jalr",   "syscall", "break", "nop", "teq",  "tne",  "tge",  "tgeu",
    "tlt",  "tltu", "teqi",  "tnei",  "tgei",   "tgeiu",  "tlti", "tltiu"};

struct MI {
  Op op = NOP;
  uint8_t rd = 0, rs = 0, rt = 0;
  int32_t imm = 0;
  uint32_t target = 0;  // branch or jump target: an index into the text
  uint32_t line = 0;    // source line (0: start-up code)
};

constexpr uint32_t TEXT_BASE = 0x00400000;
constexpr uint32_t USER_TEXT = TEXT_BASE + 9 * 4;  // after SPIM's start-up code
constexpr uint32_t DATA_BASE = 0x10000000;
constexpr uint32_t USER_DATA = 0x10010000;
constexpr uint32_t HEAP_BASE = 0x10020000;  // SPIM's first sbrk with its default data size
constexpr uint32_t STACK_TOP = 0x80000000;
constexpr uint32_t INITIAL_SP = 0x7ffff914;
constexpr int AT = 1, V0 = 2, A0 = 4, A1 = 5, A2 = 6, GP = 28, SP = 29, RA = 31;
constexpr uint64_t HANDLER_INSTRUCTIONS = 44;  // SPIM's exception handler, per exception

struct asm_error {
  uint32_t line;
  std::string msg;
};

// ---- operands ----
struct Operand {
  enum Kind { Reg, Imm, Mem } kind = Imm;
  enum Reloc { None, Hi, Lo } reloc = None;  // %hi(...), %lo(...) of the value (GNU assembly)
  int reg = -1;         // Reg; Mem: the base register, or -1
  int64_t value = 0;    // Imm, Mem: the number
  std::string sym;      // Imm, Mem: a label added to the number, or empty
};

const std::unordered_map<std::string, int>& reg_names() {
  static const std::unordered_map<std::string, int> m = [] {
    std::unordered_map<std::string, int> r;
    const char* names[32] = {"zero", "at", "v0", "v1", "a0", "a1", "a2", "a3", "t0", "t1", "t2",
                             "t3",   "t4", "t5", "t6", "t7", "s0", "s1", "s2", "s3", "s4", "s5",
                             "s6",   "s7", "t8", "t9", "k0", "k1", "gp", "sp", "fp", "ra"};
    for (int i = 0; i < 32; i++) {
      r[names[i]] = i;
      r[std::to_string(i)] = i;
    }
    r["s8"] = 30;
    return r;
  }();
  return m;
}

std::optional<int> parse_reg(std::string_view s) {
  if (s.size() < 2 || s[0] != '$') return std::nullopt;
  auto it = reg_names().find(std::string(s.substr(1)));
  if (it == reg_names().end()) return std::nullopt;
  return it->second;
}

bool is_sym_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '$'; }

std::optional<int64_t> parse_number(std::string_view s) {
  if (s.empty()) return std::nullopt;
  bool neg = false;
  size_t i = 0;
  if (s[0] == '-' || s[0] == '+') {
    neg = s[0] == '-';
    i = 1;
  }
  if (i >= s.size()) return std::nullopt;
  if (s[i] == '\'') {  // a character constant
    if (s.size() == i + 3 && s[i + 2] == '\'') return neg ? -int64_t(uint8_t(s[i + 1])) : int64_t(uint8_t(s[i + 1]));
    return std::nullopt;
  }
  int base = 10;
  if (s.size() > i + 2 && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  uint64_t v = 0;
  for (; i < s.size(); i++) {
    char c = s[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return std::nullopt;
    if (d >= base) return std::nullopt;
    v = v * base + d;
    if (v > 0xffffffffffull) return std::nullopt;
  }
  int64_t r = int64_t(v);
  return neg ? -r : r;
}

// "N", "sym", "sym+N", "sym-N", "N+sym"
bool parse_expr(std::string_view s, int64_t& value, std::string& sym) {
  value = 0;
  sym.clear();
  if (s.empty()) return false;
  size_t split = std::string_view::npos;
  for (size_t i = 1; i < s.size(); i++)
    if ((s[i] == '+' || s[i] == '-') && s[i - 1] != 'x' && s[i - 1] != 'X') {
      split = i;
      break;
    }
  auto term = [&](std::string_view t, bool negate) {
    if (auto n = parse_number(t)) {
      value += negate ? -*n : *n;
      return true;
    }
    if (negate || !sym.empty() || t.empty()) return false;
    if (std::isdigit(static_cast<unsigned char>(t[0]))) return false;
    for (char c : t)
      if (!is_sym_char(c)) return false;
    sym = std::string(t);
    return true;
  };
  if (split == std::string_view::npos) return term(s, false);
  return term(s.substr(0, split), false) && term(s.substr(split + 1), s[split] == '-');
}

// An expression, or %hi(expression) or %lo(expression).
bool parse_reloc_expr(std::string_view e, Operand& o) {
  if (e.size() > 5 && e[0] == '%' && e.back() == ')' && (e.substr(0, 4) == "%hi(" || e.substr(0, 4) == "%lo(")) {
    o.reloc = e[1] == 'h' ? Operand::Hi : Operand::Lo;
    e = e.substr(4, e.size() - 5);
  }
  return parse_expr(e, o.value, o.sym);
}

bool parse_operand(std::string_view s, Operand& o) {
  if (auto r = parse_reg(s)) {
    o.kind = Operand::Reg;
    o.reg = *r;
    return true;
  }
  size_t lp = s.rfind('(');
  if (lp != std::string_view::npos && s.back() == ')') {
    if (auto r = parse_reg(s.substr(lp + 1, s.size() - lp - 2))) {
      o.kind = Operand::Mem;
      o.reg = *r;
      std::string_view e = s.substr(0, lp);
      while (!e.empty() && e.back() == ' ') e.remove_suffix(1);
      if (e.empty()) return true;
      return parse_reloc_expr(e, o);
    }
  }
  o.kind = Operand::Imm;
  return parse_reloc_expr(s, o);
}

// ---- the program ----
struct Program {
  std::vector<MI> text;                              // from TEXT_BASE
  std::vector<uint8_t> data;                         // static data from DATA_BASE
  std::unordered_map<std::string, uint32_t> labels;  // name -> address
  std::vector<std::string> source;                   // lines, for messages
};

bool fits_s16(int64_t v) { return v >= -32768 && v <= 32767; }
bool fits_u16(int64_t v) { return v >= 0 && v <= 65535; }
int32_t lo16(int64_t v) { return int32_t(int16_t(uint16_t(v & 0xffff))); }
// The high half for a load or store whose low half is taken as signed.
int32_t hi_adj(int64_t v) { return int32_t(int16_t(uint16_t(((uint32_t(v) + 0x8000u) >> 16) & 0xffff))); }
int32_t hi16(int64_t v) { return int32_t(int16_t(uint16_t((uint32_t(v) >> 16) & 0xffff))); }

class Assembler {
 public:
  // pass 1 (resolve == false): sizes only; pass 2: the instructions.
  Assembler(Program& p, bool resolve) : p_(p), resolve_(resolve) {}

  std::vector<MI> out;
  uint32_t line = 0;
  uint32_t index = 0;  // the index of the first instruction of the line

  void expand(const std::string& m, std::vector<Operand>& ops);

 private:
  Program& p_;
  bool resolve_;

  [[noreturn]] void fail(const std::string& msg) { throw asm_error{line, msg}; }

  uint32_t addr_of(const std::string& sym) {
    if (!resolve_) return 0;
    auto it = p_.labels.find(sym);
    if (it == p_.labels.end()) fail("undefined label " + sym);
    return it->second;
  }
  int64_t value(const Operand& o) {
    int64_t v = o.sym.empty() ? o.value : int64_t(addr_of(o.sym)) + o.value;
    if (o.reloc == Operand::Hi) return hi_adj(v);
    if (o.reloc == Operand::Lo) return lo16(v);
    return v;
  }
  uint32_t target(const Operand& o) {
    if (o.kind != Operand::Imm || o.sym.empty()) fail("expected a label");
    if (!resolve_) return 0;
    uint32_t a = uint32_t(value(o));
    if (a < TEXT_BASE || (a - TEXT_BASE) % 4 || (a - TEXT_BASE) / 4 > 0x3fffffff) fail("branch to a non-text label " + o.sym);
    return (a - TEXT_BASE) / 4;
  }
  uint32_t here() { return index + uint32_t(out.size()); }

  void emit(Op op, int rd, int rs, int rt, int64_t imm = 0, uint32_t tgt = 0) {
    MI i;
    i.op = op;
    i.rd = uint8_t(rd);
    i.rs = uint8_t(rs);
    i.rt = uint8_t(rt);
    i.imm = int32_t(imm);
    i.target = tgt;
    i.line = line;
    out.push_back(i);
  }
  void r3(Op op, int rd, int rs, int rt) { emit(op, rd, rs, rt); }
  void i2(Op op, int rt, int rs, int64_t imm) { emit(op, 0, rs, rt, imm); }
  // li: ori for 0..65535, lui for a value whose low half is zero, else both (through $at)
  void load_imm(int rd, int64_t v) {
    uint32_t u = uint32_t(v);
    if ((u & 0xffff0000u) == 0) i2(ORI, rd, 0, u);
    else if ((u & 0xffffu) == 0) i2(LUI, rd, 0, hi16(u));
    else {
      i2(LUI, AT, 0, hi16(u));
      i2(ORI, rd, AT, u & 0xffff);
    }
  }
  // la of a label: always lui + ori
  void load_addr(int rd, uint32_t a) {
    i2(LUI, AT, 0, hi16(a));
    i2(ORI, rd, AT, a & 0xffff);
  }
  // The register holding an immediate compared against: $0 for 0, else $at loaded.
  int imm_reg_or_zero(int64_t v) {
    if (v == 0) return 0;
    load_imm(AT, v);
    return AT;
  }
  // op rt, rs, imm for an arithmetic immediate (signed 16 bits, else through $at)
  // (addi, addiu and ori from $zero load the immediate as li does)
  void arith_imm(Op iop, Op rop, int rt, int rs, int64_t v) {
    if (fits_s16(v)) i2(iop, rt, rs, v);
    else if (rs == 0 && iop != SLTI && iop != SLTIU) load_imm(rt, v);
    else {
      load_imm(AT, v);
      r3(rop, rt, rs, AT);
    }
  }
  void logic_imm(Op iop, Op rop, int rt, int rs, int64_t v) {
    if (fits_u16(v)) i2(iop, rt, rs, v);
    else if (rs == 0 && iop == ORI) load_imm(rt, v);
    else {
      load_imm(AT, v);
      r3(rop, rt, rs, AT);
    }
  }
  // A load or store `op rt, mem`.
  void memory(Op op, int rt, const Operand& o) {
    if (o.kind == Operand::Mem && (o.sym.empty() || o.reloc != Operand::None)) {
      int64_t off = value(o);
      uint32_t u = uint32_t(off);
      // SPIM keeps an offset of 16 bits as it is, unsigned ones too (taken as signed when run).
      if ((u & 0xffff0000u) == 0 || (u & 0xffff8000u) == 0xffff8000u) i2(op, rt, o.reg, lo16(off));
      else {
        i2(LUI, AT, 0, hi_adj(off));
        r3(ADDU, AT, AT, o.reg);
        i2(op, rt, AT, lo16(off));
      }
      return;
    }
    if (o.kind == Operand::Reg) fail("expected an address");
    int64_t a = value(o);
    if (o.kind == Operand::Imm && o.sym.empty() && fits_s16(a)) {
      i2(op, rt, 0, a);
      return;
    }
    i2(LUI, AT, 0, hi_adj(a));
    if (o.kind == Operand::Mem) r3(ADDU, AT, AT, o.reg);
    i2(op, rt, AT, lo16(a));
  }
  void need(const std::vector<Operand>& ops, size_t n) {
    if (ops.size() != n) fail("wrong number of operands");
  }
  int reg(const Operand& o) {
    if (o.kind != Operand::Reg) fail("expected a register");
    return o.reg;
  }
  bool is_reg(const Operand& o) { return o.kind == Operand::Reg; }
  int64_t imm(const Operand& o) {
    if (o.kind != Operand::Imm) fail("expected an immediate");
    return value(o);
  }
};

struct RInfo {
  Op rop;
  Op iop;       // the immediate form, or NOP
  bool logic;   // zero-extended immediate
  bool negate;  // sub: add of the negated immediate
};

const std::unordered_map<std::string, RInfo>& alu_ops() {
  static const std::unordered_map<std::string, RInfo> m = {
      {"add", {ADD, ADDI, false, false}},   {"addu", {ADDU, ADDIU, false, false}},
      {"sub", {SUB, ADDI, false, true}},    {"subu", {SUBU, ADDIU, false, true}},
      {"and", {AND, ANDI, true, false}},    {"or", {OR, ORI, true, false}},
      {"xor", {XOR, XORI, true, false}},    {"nor", {NOR, NOP, true, false}},
      {"slt", {SLT, SLTI, false, false}},   {"sltu", {SLTU, SLTIU, false, false}},
      {"mul", {MUL, NOP, false, false}},    {"sllv", {SLLV, NOP, false, false}},
      {"srlv", {SRLV, NOP, false, false}},  {"srav", {SRAV, NOP, false, false}},
  };
  return m;
}

const std::unordered_map<std::string, std::pair<Op, Op>>& imm_ops() {
  // immediate instruction -> (itself, its register form)
  static const std::unordered_map<std::string, std::pair<Op, Op>> m = {
      {"addi", {ADDI, ADD}}, {"addiu", {ADDIU, ADDU}}, {"slti", {SLTI, SLT}}, {"sltiu", {SLTIU, SLTU}},
      {"andi", {ANDI, AND}}, {"ori", {ORI, OR}},       {"xori", {XORI, XOR}},
  };
  return m;
}

const std::unordered_map<std::string, Op>& mem_ops() {
  static const std::unordered_map<std::string, Op> m = {{"lw", LW}, {"lb", LB}, {"lbu", LBU}, {"lh", LH},
                                                        {"lhu", LHU}, {"sw", SW}, {"sb", SB}, {"sh", SH}};
  return m;
}

const std::unordered_map<std::string, Op>& trap_ops() {
  static const std::unordered_map<std::string, Op> m = {
      {"teq", TEQ},   {"tne", TNE},   {"tge", TGE},   {"tgeu", TGEU},   {"tlt", TLT},   {"tltu", TLTU},
      {"teqi", TEQI}, {"tnei", TNEI}, {"tgei", TGEI}, {"tgeiu", TGEIU}, {"tlti", TLTI}, {"tltiu", TLTIU}};
  return m;
}

void Assembler::expand(const std::string& m, std::vector<Operand>& ops) {
  out.clear();
  if (auto it = alu_ops().find(m); it != alu_ops().end()) {
    const RInfo& ri = it->second;
    if (ops.size() == 2) ops.insert(ops.begin(), ops[0]);  // "op rd, x" is "op rd, rd, x"
    need(ops, 3);
    int rd = reg(ops[0]), rs = reg(ops[1]);
    if (is_reg(ops[2])) {
      if (ri.rop == SLLV || ri.rop == SRLV || ri.rop == SRAV)  // "sllv rd, rt, rs": the count is the last
        r3(ri.rop, rd, ops[2].reg, rs);
      else
        r3(ri.rop, rd, rs, ops[2].reg);
      return;
    }
    int64_t v = imm(ops[2]);
    if (ri.iop == NOP) {  // mul, nor, shifts by a variable: the immediate through $at
      load_imm(AT, v);
      r3(ri.rop, rd, rs, AT);
      return;
    }
    if (ri.negate) v = -v;
    Op rop = ri.rop == SUB ? ADD : ri.rop == SUBU ? ADDU : ri.rop;
    if (ri.logic) logic_imm(ri.iop, rop, rd, rs, v);
    else arith_imm(ri.iop, rop, rd, rs, v);
    return;
  }
  if (auto it = imm_ops().find(m); it != imm_ops().end()) {
    if (ops.size() == 2) ops.insert(ops.begin(), ops[0]);
    need(ops, 3);
    int rt = reg(ops[0]), rs = reg(ops[1]);
    int64_t v = imm(ops[2]);
    Op iop = it->second.first;
    if (iop == ANDI || iop == ORI || iop == XORI) logic_imm(iop, it->second.second, rt, rs, v);
    else arith_imm(iop, it->second.second, rt, rs, v);
    return;
  }
  if (auto it = mem_ops().find(m); it != mem_ops().end()) {
    need(ops, 2);
    memory(it->second, reg(ops[0]), ops[1]);
    return;
  }
  if (auto it = trap_ops().find(m); it != trap_ops().end()) {
    need(ops, 2);
    Op op = it->second;
    if (op >= TEQI) i2(op, 0, reg(ops[0]), imm(ops[1]));
    else emit(op, 0, reg(ops[0]), reg(ops[1]));
    return;
  }
  if (m == "li" || m == "la") {
    need(ops, 2);
    int rd = reg(ops[0]);
    const Operand& o = ops[1];
    if (o.kind == Operand::Imm && o.sym.empty()) load_imm(rd, o.value);
    else if (o.kind == Operand::Imm) load_addr(rd, uint32_t(value(o)));
    else if (o.kind == Operand::Mem && o.sym.empty()) arith_imm(ADDI, ADD, rd, o.reg, o.value);
    else if (o.kind == Operand::Mem) {
      load_addr(AT, uint32_t(value(o)));
      r3(ADD, rd, o.reg, AT);
    } else fail("expected an address");
    return;
  }
  if (m == "lui") {
    need(ops, 2);
    i2(LUI, reg(ops[0]), 0, lo16(imm(ops[1])));
    return;
  }
  if (m == "movn" || m == "movz") {
    need(ops, 3);
    r3(m == "movn" ? MOVN : MOVZ, reg(ops[0]), reg(ops[1]), reg(ops[2]));
    return;
  }
  if (m == "clz" || m == "clo") {
    need(ops, 2);
    r3(m == "clz" ? CLZ : CLO, reg(ops[0]), reg(ops[1]), 0);
    return;
  }
  if (m == "madd" || m == "maddu" || m == "msub" || m == "msubu") {
    need(ops, 2);
    Op op = m == "madd" ? MADD : m == "maddu" ? MADDU : m == "msub" ? MSUB : MSUBU;
    emit(op, 0, reg(ops[0]), reg(ops[1]));
    return;
  }
  if (m == "move") {
    need(ops, 2);
    r3(ADDU, reg(ops[0]), 0, reg(ops[1]));
    return;
  }
  if (m == "neg" || m == "negu") {
    if (ops.size() == 1) ops.push_back(ops[0]);
    need(ops, 2);
    r3(m == "neg" ? SUB : SUBU, reg(ops[0]), 0, reg(ops[1]));
    return;
  }
  if (m == "not") {
    if (ops.size() == 1) ops.push_back(ops[0]);
    need(ops, 2);
    r3(NOR, reg(ops[0]), reg(ops[1]), 0);
    return;
  }
  if (m == "abs") {
    need(ops, 2);
    int rd = reg(ops[0]), rs = reg(ops[1]);
    if (rd != rs) r3(ADDU, rd, 0, rs);
    emit(BGEZ, 0, rs, 0, 0, here() + 2);
    r3(SUB, rd, 0, rs);
    return;
  }
  if (m == "sll" || m == "srl" || m == "sra") {
    if (ops.size() == 2) ops.insert(ops.begin(), ops[0]);
    need(ops, 3);
    int rd = reg(ops[0]), rt = reg(ops[1]);
    if (is_reg(ops[2])) {
      r3(m == "sll" ? SLLV : m == "srl" ? SRLV : SRAV, rd, ops[2].reg, rt);
      return;
    }
    emit(m == "sll" ? SLL : m == "srl" ? SRL : SRA, rd, 0, rt, imm(ops[2]) & 31);
    return;
  }
  if (m == "rol" || m == "ror") {
    need(ops, 3);
    int rd = reg(ops[0]), rs = reg(ops[1]);
    if (is_reg(ops[2])) {
      int rt = ops[2].reg;
      r3(SUBU, AT, 0, rt);
      r3(m == "rol" ? SRLV : SLLV, AT, AT, rs);
      r3(m == "rol" ? SLLV : SRLV, rd, rt, rs);
      r3(OR, rd, rd, AT);
      return;
    }
    int64_t n = imm(ops[2]) & 31;
    emit(m == "rol" ? SRL : SLL, AT, 0, rs, (32 - n) & 31);
    emit(m == "rol" ? SLL : SRL, rd, 0, rs, n);
    r3(OR, rd, rd, AT);
    return;
  }
  if (m == "mult" || m == "multu") {
    need(ops, 2);
    emit(m == "mult" ? MULT : MULTU, 0, reg(ops[0]), reg(ops[1]));
    return;
  }
  if (m == "mulo" || m == "mulou") {
    need(ops, 3);
    int rd = reg(ops[0]), rs = reg(ops[1]);
    int rt = is_reg(ops[2]) ? ops[2].reg : (load_imm(AT, imm(ops[2])), AT);
    if (m == "mulo") {
      emit(MULT, 0, rs, rt);
      r3(MFHI, AT, 0, 0);
      r3(MFLO, rd, 0, 0);
      emit(SRA, rd, 0, rd, 31);
      emit(BEQ, 0, AT, rd, 0, here() + 2);
      emit(BREAK, 0, 0, 0);
      r3(MFLO, rd, 0, 0);
    } else {
      emit(MULTU, 0, rs, rt);
      r3(MFHI, AT, 0, 0);
      emit(BEQ, 0, AT, 0, 0, here() + 2);
      emit(BREAK, 0, 0, 0);
      r3(MFLO, rd, 0, 0);
    }
    return;
  }
  if (m == "div" || m == "divu" || m == "rem" || m == "remu") {
    Op dop = (m == "div" || m == "rem") ? DIV : DIVU;
    if (ops.size() == 2 && m[0] == 'd' && is_reg(ops[1])) {  // the machine instruction
      emit(dop, 0, reg(ops[0]), reg(ops[1]));
      return;
    }
    if (ops.size() == 2) ops.insert(ops.begin(), ops[0]);
    need(ops, 3);
    int rd = reg(ops[0]), rs = reg(ops[1]);
    Op mop = m[0] == 'd' ? MFLO : MFHI;
    if (is_reg(ops[2])) {
      int rt = ops[2].reg;
      emit(BNE, 0, rt, 0, 0, here() + 2);
      emit(BREAK, 0, 0, 0);
      emit(dop, 0, rs, rt);
      r3(mop, rd, 0, 0);
      return;
    }
    int64_t v = imm(ops[2]);
    if (v == 0) return;  // SPIM reports the division by zero and assembles nothing
    load_imm(AT, v);
    emit(dop, 0, rs, AT);
    r3(mop, rd, 0, 0);
    return;
  }
  if (m == "mfhi" || m == "mflo" || m == "mthi" || m == "mtlo") {
    need(ops, 1);
    int r = reg(ops[0]);
    if (m == "mfhi") r3(MFHI, r, 0, 0);
    else if (m == "mflo") r3(MFLO, r, 0, 0);
    else emit(m == "mthi" ? MTHI : MTLO, 0, r, 0);
    return;
  }
  // set on comparison
  if (m == "seq" || m == "sne" || m == "sge" || m == "sgeu" || m == "sle" || m == "sleu" || m == "sgt" ||
      m == "sgtu") {
    need(ops, 3);
    int rd = reg(ops[0]), rs = reg(ops[1]);
    int rt = is_reg(ops[2]) ? ops[2].reg : imm_reg_or_zero(imm(ops[2]));
    bool u = m.back() == 'u';
    Op cmp = u ? SLTU : SLT;
    if (m == "sgt" || m == "sgtu") {
      r3(cmp, rd, rt, rs);
      return;
    }
    uint32_t b = here();
    if (m == "seq" || m == "sne") {
      emit(BEQ, 0, rt, rs, 0, b + 3);
      i2(ORI, rd, 0, m == "seq" ? 0 : 1);
      emit(BEQ, 0, 0, 0, 0, b + 4);
      i2(ORI, rd, 0, m == "seq" ? 1 : 0);
      return;
    }
    emit(BNE, 0, rt, rs, 0, b + 3);
    i2(ORI, rd, 0, 1);
    emit(BEQ, 0, 0, 0, 0, b + 4);
    if (m[1] == 'g') r3(cmp, rd, rt, rs);  // sge: rs >= rt, not equal: rt < rs
    else r3(cmp, rd, rs, rt);
    return;
  }
  // branches
  if (m == "b") {
    need(ops, 1);
    emit(BGEZ, 0, 0, 0, 0, target(ops[0]));
    return;
  }
  if (m == "j" || m == "jal") {
    need(ops, 1);
    if (is_reg(ops[0])) {  // j $r, jal $r
      if (m == "j") emit(JR, 0, ops[0].reg, 0);
      else emit(JALR, RA, ops[0].reg, 0);
      return;
    }
    emit(m == "j" ? J : JAL, 0, 0, 0, 0, target(ops[0]));
    return;
  }
  if (m == "jr") {
    need(ops, 1);
    emit(JR, 0, reg(ops[0]), 0);
    return;
  }
  if (m == "jalr") {
    if (ops.size() == 1) emit(JALR, RA, reg(ops[0]), 0);
    else {
      need(ops, 2);
      emit(JALR, reg(ops[0]), reg(ops[1]), 0);
    }
    return;
  }
  if (m == "beqz" || m == "bnez") {
    need(ops, 2);
    emit(m == "beqz" ? BEQ : BNE, 0, reg(ops[0]), 0, 0, target(ops[1]));
    return;
  }
  if (m == "blez" || m == "bgtz" || m == "bltz" || m == "bgez" || m == "bltzal" || m == "bgezal") {
    need(ops, 2);
    Op op = m == "blez" ? BLEZ : m == "bgtz" ? BGTZ : m == "bltz" ? BLTZ : m == "bgez" ? BGEZ
                                                   : m == "bltzal" ? BLTZAL : BGEZAL;
    emit(op, 0, reg(ops[0]), 0, 0, target(ops[1]));
    return;
  }
  if (m == "beq" || m == "bne") {
    need(ops, 3);
    Op op = m == "beq" ? BEQ : BNE;
    int rs = reg(ops[0]);
    if (is_reg(ops[1])) emit(op, 0, rs, ops[1].reg, 0, target(ops[2]));
    else {
      int r = imm_reg_or_zero(imm(ops[1]));
      emit(op, 0, r, rs, 0, target(ops[2]));
    }
    return;
  }
  if (m == "blt" || m == "bge" || m == "bgt" || m == "ble" || m == "bltu" || m == "bgeu" || m == "bgtu" ||
      m == "bleu") {
    need(ops, 3);
    bool u = m.back() == 'u';
    std::string base = u ? m.substr(0, 3) : m;
    Op cmp = u ? SLTU : SLT;
    int rs = reg(ops[0]);
    uint32_t tgt = target(ops[2]);
    if (is_reg(ops[1])) {
      int rt = ops[1].reg;
      bool swap = base == "bgt" || base == "ble";
      r3(cmp, AT, swap ? rt : rs, swap ? rs : rt);
      emit(base == "blt" || base == "bgt" ? BNE : BEQ, 0, AT, 0, 0, tgt);
      return;
    }
    int64_t v = imm(ops[1]);
    if (base == "blt" || base == "bge") {
      arith_imm(u ? SLTIU : SLTI, cmp, AT, rs, v);
      emit(base == "blt" ? BNE : BEQ, 0, AT, 0, 0, tgt);
    } else if (!u) {  // bgt, ble: compared with v + 1
      arith_imm(SLTI, SLT, AT, rs, v + 1);
      emit(base == "bgt" ? BEQ : BNE, 0, AT, 0, 0, tgt);
    } else {  // bgtu, bleu: equality first
      load_imm(AT, v);
      uint32_t b = here();
      emit(BEQ, 0, AT, rs, 0, base == "bgt" ? b + 3 : tgt);
      r3(SLTU, AT, rs, AT);
      emit(base == "bgt" ? BEQ : BNE, 0, AT, 0, 0, tgt);
    }
    return;
  }
  if (m == "syscall") {
    emit(SYSCALL, 0, 0, 0);
    return;
  }
  if (m == "break") {
    emit(BREAK, 0, 0, 0);
    return;
  }
  if (m == "nop") {
    emit(NOP, 0, 0, 0);
    return;
  }
  fail("unknown instruction " + m);
}

bool is_mnemonic(const std::string& s) {
  static const std::unordered_set<std::string> names = [] {
    std::unordered_set<std::string> n;
    for (auto& [k, v] : alu_ops()) n.insert(k);
    for (auto& [k, v] : imm_ops()) n.insert(k);
    for (auto& [k, v] : mem_ops()) n.insert(k);
    for (auto& [k, v] : trap_ops()) n.insert(k);
    for (const char* k : {"movn", "movz", "clz", "clo", "madd", "maddu", "msub", "msubu"}) n.insert(k);
    for (const char* k : {"li",   "la",   "lui",  "move", "neg",  "negu", "not",  "abs",  "sll",  "srl",
                          "sra",  "rol",  "ror",  "mult", "multu", "mulo", "mulou", "div", "divu", "rem",
                          "remu", "mfhi", "mflo", "mthi", "mtlo", "seq",  "sne",  "sge",  "sgeu", "sle",
                          "sleu", "sgt",  "sgtu", "b",    "j",    "jal",  "jr",   "jalr", "beqz", "bnez",
                          "blez", "bgtz", "bltz", "bgez", "bltzal", "bgezal", "beq", "bne", "blt", "bge",
                          "bgt",  "ble",  "bltu", "bgeu", "bgtu", "bleu", "syscall", "break", "nop"})
      n.insert(k);
    return n;
  }();
  return names.count(s) > 0;
}

// ---- the source ----
struct Line {
  uint32_t num;
  std::vector<std::string> labels;
  std::string op;    // mnemonic or directive, empty for none
  std::string args;  // the rest
};

// Splits a line into labels, the operation and its arguments; the comment
// (from a '#' outside a string) is dropped.
Line split_line(const std::string& raw, uint32_t num) {
  Line l;
  l.num = num;
  std::string s;
  bool in_str = false;
  for (size_t i = 0; i < raw.size(); i++) {
    char c = raw[i];
    if (in_str) {  // as string_bytes reads it: "\\" is one character
      s += c;
      if (c == '\\' && i + 1 < raw.size() && raw[i + 1] != '\\') s += raw[++i];
      else if (c == '"') in_str = false;
      continue;
    }
    if (c == '#') break;
    if (c == '"') in_str = true;
    if (c == '\'' && i + 2 < raw.size() && raw[i + 2] == '\'') {  // a character constant
      s += raw.substr(i, 3);
      i += 2;
      continue;
    }
    s += c;
  }
  size_t i = 0;
  auto skip_ws = [&] {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) i++;
  };
  while (true) {
    skip_ws();
    size_t j = i;
    while (j < s.size() && is_sym_char(s[j])) j++;
    size_t k = j;
    while (k < s.size() && (s[k] == ' ' || s[k] == '\t')) k++;
    if (j > i && k < s.size() && s[k] == ':') {
      l.labels.push_back(s.substr(i, j - i));
      i = k + 1;
      continue;
    }
    l.op = s.substr(i, j - i);
    i = j;
    skip_ws();
    l.args = s.substr(i);
    while (!l.args.empty() && std::isspace(static_cast<unsigned char>(l.args.back()))) l.args.pop_back();
    break;
  }
  return l;
}

// The operands of an instruction: separated by commas or blanks; "4 ($sp)" is one.
std::vector<std::string> split_operands(const std::string& a) {
  std::vector<std::string> toks;
  std::string cur;
  bool comma = false;  // a comma since the last operand
  auto flush = [&] {
    if (!cur.empty()) toks.push_back(cur);
    if (!cur.empty()) comma = false;
    cur.clear();
  };
  for (size_t i = 0; i < a.size(); i++) {
    char c = a[i];
    if (c == '\'' && i + 2 < a.size() && a[i + 2] == '\'') {
      cur += a.substr(i, 3);
      i += 2;
    } else if (c == ',') {
      flush();
      comma = true;
    } else if (std::isspace(static_cast<unsigned char>(c))) flush();
    else if (c == '(' && cur.empty() && !toks.empty() && !comma && !parse_reg(toks.back())) {
      cur = toks.back();
      toks.pop_back();
      cur += c;
    } else if ((c == '+' || c == '-') && cur.empty() && !toks.empty() && !comma && i + 1 < a.size() &&
               std::isspace(static_cast<unsigned char>(a[i + 1]))) {
      cur = toks.back();  // "sym + 4"
      toks.pop_back();
      cur += c;
      while (i + 1 < a.size() && std::isspace(static_cast<unsigned char>(a[i + 1]))) i++;
    } else cur += c;
  }
  flush();
  return toks;
}

// The bytes of a string literal as SPIM 8.0 reads it: \n, \t and \" are
// escapes; \ddd (three digits) is the byte of its last two octal digits
// (SPIM drops the first: \101 is 1, \060 is '0'), fewer digits are an
// error; "\\" puts one backslash and the second starts an escape of its
// own (so "\\\\" is four backslashes, "\\n" a backslash and a newline); any
// other backslash is kept with the character after it.
bool string_bytes(const std::string& a, size_t& i, std::string& out) {
  while (i < a.size() && std::isspace(static_cast<unsigned char>(a[i]))) i++;
  if (i >= a.size() || a[i] != '"') return false;
  i++;
  auto digit = [&](size_t k) { return k < a.size() && a[k] >= '0' && a[k] <= '9'; };
  while (i < a.size() && a[i] != '"') {
    char c = a[i];
    if (c == '\\' && i + 1 < a.size()) {
      char n = a[i + 1];
      if (n == 'n') out += '\n';
      else if (n == 't') out += '\t';
      else if (n == '"') out += '"';
      else if (n == '\\') {
        out += '\\';
        i += 1;
        continue;
      } else if (digit(i + 1)) {
        if (!digit(i + 2) || !digit(i + 3)) return false;
        out += char(((a[i + 2] - '0') * 8 + (a[i + 3] - '0')) & 0xff);
        i += 4;
        continue;
      } else {
        out += '\\';
        out += n;
      }
      i += 2;
      continue;
    }
    out += c;
    i++;
  }
  if (i >= a.size()) return false;
  i++;
  return true;
}

class Loader {
 public:
  explicit Loader(Program& p) : p_(p) {}
  void load(const std::string& text);

 private:
  Program& p_;
  std::vector<Line> lines_;
  std::unordered_map<uint32_t, uint32_t> sizes_;  // line -> machine instructions, from the first pass

  [[noreturn]] void fail(uint32_t line, const std::string& msg) { throw asm_error{line, msg}; }
  void data_pass(bool second);
};

void Loader::load(const std::string& text) {
  std::istringstream in(text);
  std::string raw;
  uint32_t num = 0;
  while (std::getline(in, raw)) {
    num++;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    p_.source.push_back(raw);
    lines_.push_back(split_line(raw, num));
  }
  data_pass(false);
  data_pass(true);
}

// Pass 1 places every label (text and data); pass 2 writes the text and the data.
void Loader::data_pass(bool second) {
  enum Seg { Text, Data, Kernel } seg = Text;
  uint32_t tpc = USER_TEXT;
  uint32_t dpc = USER_DATA;
  Assembler as(p_, second);
  std::vector<uint8_t>& data = p_.data;
  if (second) {
    data.assign(size_t(dpc - DATA_BASE), 0);
    // SPIM's start-up code
    auto mk = [&](Op op, int rd, int rs, int rt, int32_t imm, uint32_t tgt) {
      MI i;
      i.op = op;
      i.rd = uint8_t(rd);
      i.rs = uint8_t(rs);
      i.rt = uint8_t(rt);
      i.imm = imm;
      i.target = tgt;
      p_.text.push_back(i);
    };
    auto it = p_.labels.find("main");
    if (it == p_.labels.end()) fail(0, "no label main");
    if (it->second < TEXT_BASE || it->second >= DATA_BASE) fail(0, "main is not in the text segment");
    mk(LW, 0, SP, A0, 0, 0);
    mk(ADDIU, 0, SP, 5, 4, 0);
    mk(ADDIU, 0, 5, 6, 4, 0);
    mk(SLL, V0, 0, A0, 2, 0);
    mk(ADDU, 6, 6, V0, 0, 0);
    mk(JAL, 0, 0, 0, 0, (it->second - TEXT_BASE) / 4);
    mk(NOP, 0, 0, 0, 0, 0);
    mk(ORI, 0, 0, V0, 10, 0);
    mk(SYSCALL, 0, 0, 0, 0, 0);
  }
  auto put = [&](uint32_t addr, uint32_t v, int size) {
    size_t off = addr - DATA_BASE;
    if (data.size() < off + size) data.resize(off + size, 0);
    for (int k = 0; k < size; k++) data[off + k] = uint8_t(v >> (8 * k));
  };
  auto define = [&](const std::string& name, uint32_t addr, uint32_t line) {
    if (second) return;
    if (is_mnemonic(name)) fail(line, "syntax error: label " + name + " is an instruction name");
    if (!p_.labels.emplace(name, addr).second) fail(line, "label is defined for the second time: " + name);
  };
  bool auto_align = true;
  // The data labels defined since the last data: an alignment (of .word,
  // .half or .align) moves them to the aligned address, as SPIM does.
  std::vector<std::string> pending;
  auto align_to = [&](uint32_t a) {
    dpc = (dpc + a - 1) & ~(a - 1);
    if (!second)
      for (const std::string& name : pending) p_.labels[name] = dpc;
  };
  for (const Line& l : lines_) {
    uint32_t* pc = seg == Text ? &tpc : &dpc;
    const std::string& op = l.op;
    if (seg != Kernel)
      for (const std::string& name : l.labels) {
        define(name, *pc, l.num);
        if (seg == Data) pending.push_back(name);
      }
    if (seg == Data && auto_align) {
      if (op == ".word") align_to(4);
      else if (op == ".half") align_to(2);
    }
    if (seg == Data && (op == ".word" || op == ".half" || op == ".byte" || op == ".ascii" || op == ".asciiz" ||
                        op == ".space"))
      pending.clear();
    if (op.empty()) continue;
    if (op[0] == '.') {
      if (op == ".text") {
        seg = Text;
        pending.clear();
        if (!l.args.empty()) fail(l.num, ".text at an address is not supported");
      } else if (op == ".data") {
        seg = Data;
        if (!l.args.empty()) {
          auto n = parse_number(l.args);
          if (!n || *n < DATA_BASE) fail(l.num, "bad .data address");
          dpc = uint32_t(*n);
        }
      } else if (op == ".ktext" || op == ".kdata") seg = Kernel;
      else if (op == ".globl" || op == ".extern" || op == ".set" || op == ".ent" || op == ".end" ||
               op == ".file" || op == ".loc")
        ;
      else if (seg == Kernel)
        ;
      else if (seg == Text && op == ".align") {
        auto n = parse_number(l.args);
        if (!n || *n < 0 || *n > 2) fail(l.num, ".align beyond a word in the text segment is not supported");
      } else if (seg == Text) fail(l.num, "directive " + op + " in the text segment is not supported");
      else if (op == ".word" || op == ".half" || op == ".byte") {
        int size = op == ".word" ? 4 : op == ".half" ? 2 : 1;
        for (const std::string& t : split_operands(l.args)) {
          int64_t v;
          std::string sym;
          size_t colon = t.find(':');
          int64_t repeat = 1;
          std::string e = t;
          if (colon != std::string::npos) {
            auto r = parse_number(t.substr(colon + 1));
            if (!r || *r < 0) fail(l.num, "bad repeat count");
            repeat = *r;
            e = t.substr(0, colon);
          }
          if (!parse_expr(e, v, sym)) fail(l.num, "bad value " + t);
          if (!sym.empty() && second) {
            auto it = p_.labels.find(sym);
            if (it == p_.labels.end()) fail(l.num, "undefined label " + sym);
            v += it->second;
          }
          for (int64_t k = 0; k < repeat; k++) {
            if (second) put(dpc, uint32_t(v), size);
            dpc += size;
          }
        }
      } else if (op == ".ascii" || op == ".asciiz") {
        size_t i = 0;
        std::string bytes;
        while (true) {
          if (!string_bytes(l.args, i, bytes)) fail(l.num, "bad string");
          if (op == ".asciiz") bytes += '\0';
          while (i < l.args.size() && (std::isspace(static_cast<unsigned char>(l.args[i])) || l.args[i] == ','))
            i++;
          if (i >= l.args.size()) break;
        }
        for (char c : bytes) {
          if (second) put(dpc, uint8_t(c), 1);
          dpc++;
        }
      } else if (op == ".space") {
        auto n = parse_number(l.args);
        if (!n || *n < 0) fail(l.num, "bad .space size");
        if (second) put(dpc + uint32_t(*n), 0, 0);
        dpc += uint32_t(*n);
      } else if (op == ".align") {
        auto n = parse_number(l.args);
        if (!n || *n < 0 || *n > 16) fail(l.num, "bad .align");
        if (*n == 0) auto_align = false;
        align_to(uint32_t(1) << *n);
      } else fail(l.num, "unknown directive " + op);
      continue;
    }
    if (seg == Kernel) continue;
    if (seg == Data) fail(l.num, "instruction in the data segment");
    std::vector<Operand> ops;
    for (const std::string& t : split_operands(l.args)) {
      Operand o;
      if (!parse_operand(t, o)) fail(l.num, "bad operand " + t);
      ops.push_back(o);
    }
    as.line = l.num;
    as.index = (tpc - TEXT_BASE) / 4;
    as.expand(op, ops);
    // The first pass placed the labels with the sizes it found: a size that
    // depends on a label's address (an immediate given as a label) cannot be
    // placed this way.
    if (!second) sizes_[l.num] = uint32_t(as.out.size());
    else if (sizes_[l.num] != as.out.size()) fail(l.num, "the size of this instruction depends on a label's address");
    if (second) p_.text.insert(p_.text.end(), as.out.begin(), as.out.end());
    tpc += uint32_t(as.out.size()) * 4;
    if (tpc >= 0x10000000) fail(l.num, "text segment too large");
  }
  if (dpc - DATA_BASE > p_.data.size() && second) p_.data.resize(dpc - DATA_BASE, 0);
}

// ---- the machine ----
const char* const exception_names[32] = {
    "  [Interrupt] ", "  [TLB]", "  [TLB]", "  [TLB]", "  [Address error in inst/data fetch] ",
    "  [Address error in store] ", "  [Bad instruction address] ", "  [Bad data address] ",
    "  [Error in syscall] ", "  [Breakpoint] ", "  [Reserved instruction] ", "", "  [Arithmetic overflow] ",
    "  [Trap] ", "", "  [Floating point] ", "", "", "  [Coproc 2]", "", "", "", "  [MDMX]", "  [Watch]",
    "  [Machine check]", "", "", "", "", "", "  [Cache]", ""};

class Machine {
 public:
  Machine(Program& p, uint64_t max, bool trace, uint64_t stack_bytes, uint64_t ldata, std::vector<uint64_t>* hits)
      : p_(p), max_(max), trace_(trace), stack_bytes_(stack_bytes), ldata_(ldata), hits_(hits) {
    slow_ = trace_ || hits_;
    if (hits_) hits_->assign(p.text.size(), 0);
    data_ = std::move(p.data);
    brk_ = std::max<uint32_t>(HEAP_BASE, (DATA_BASE + uint32_t(data_.size()) + 3) & ~3u);
    data_.resize(brk_ - DATA_BASE, 0);  // SPIM's data segment reaches the first sbrk
    stack_base_ = STACK_TOP - uint32_t(stack_bytes_);
    stack_.assign(stack_bytes_, 0);
    r_[SP] = INITIAL_SP;
    r_[GP] = 0x10008000;
    // argc = 1, argv = {"", 0}, envp = {0}
    store32(INITIAL_SP, 1);
    store32(INITIAL_SP + 4, INITIAL_SP + 16);
    out_.reserve(1 << 16);
  }
  int run();
  uint64_t count() const { return count_; }
  uint64_t faults() const { return faults_; }

 private:
  Program& p_;
  uint64_t max_;
  bool trace_;
  uint64_t stack_bytes_;
  uint64_t ldata_;
  std::vector<uint64_t>* hits_;  // executions of each instruction, for --profile
  bool slow_;                    // tracing or profiling
  uint32_t r_[32] = {};
  uint32_t hi_ = 0, lo_ = 0;
  std::vector<uint8_t> data_;
  uint32_t brk_;
  std::vector<uint8_t> stack_;
  uint32_t stack_base_;
  uint64_t count_ = 0;
  uint64_t faults_ = 0;
  std::string out_;

  void flush() {
    if (!out_.empty()) std::fwrite(out_.data(), 1, out_.size(), stdout);
    out_.clear();
  }
  // The host address of `n` bytes at `a`, or null.
  uint8_t* at(uint32_t a, uint32_t n) {
    if (a >= DATA_BASE && a - DATA_BASE + uint64_t(n) <= data_.size()) return &data_[a - DATA_BASE];
    if (a >= stack_base_ && uint64_t(a) + n <= STACK_TOP) return &stack_[a - stack_base_];
    return nullptr;
  }
  // SPIM takes an address between the heap and the stack (here: from
  // 0x40000000 up) as the stack growing, and stops when that passes the
  // stack's limit (its -lstack, here --stack).
  bool beyond_stack(uint32_t a) const { return a >= 0x40000000u && a < stack_base_; }
  int stack_overflow(uint32_t a) {
    flush();
    std::fprintf(stderr, "Can't expand stack segment to %llu bytes\n",
                 (unsigned long long)(uint64_t(STACK_TOP) - a + 4));
    std::fprintf(stderr, "mipsrun: the stack may hold %llu bytes (--stack, as SPIM's -lstack)\n",
                 (unsigned long long)stack_bytes_);
    return 2;
  }
  void store32(uint32_t a, uint32_t v) {
    if (uint8_t* q = at(a, 4)) std::memcpy(q, &v, 4);
  }
  void exception(int code, uint32_t pc_index) {
    faults_++;
    count_ += HANDLER_INSTRUCTIONS;
    if (trace_) std::fprintf(stderr, "80000180 exception\n");
    out_ += "  Exception ";
    out_ += std::to_string(code);
    out_ += exception_names[code];
    out_ += " occurred and ignored\n";
    flush();
    std::fflush(stdout);
    std::fprintf(stderr, "Exception occurred at PC=0x%08x (line %u)\n", TEXT_BASE + 4 * pc_index,
                 p_.text[pc_index].line);
  }
  void print_string(uint32_t a) {
    while (true) {
      uint8_t* q = at(a, 1);
      if (!q) return;
      if (*q == 0) return;
      out_ += char(*q);
      a++;
    }
  }
};

int Machine::run() {
  const std::vector<MI>& text = p_.text;
  const uint32_t n = uint32_t(text.size());
  uint32_t pc = 0;
  uint32_t* r = r_;
  while (true) {
    if (pc >= n) {  // past the last instruction: SPIM's message
      flush();
      std::fprintf(stderr, "Attempt to execute non-instruction at 0x%08x\n", TEXT_BASE + 4 * pc);
      return 2;
    }
    if (count_ >= max_) {
      flush();
      std::fprintf(stderr, "mipsrun: stopped after %llu instructions (--max)\n", (unsigned long long)count_);
      return 2;
    }
    const MI& i = text[pc];
    count_++;
    if (slow_) {
      if (trace_) std::fprintf(stderr, "%08x %s\n", TEXT_BASE + 4 * pc, op_names[i.op]);
      if (hits_) (*hits_)[pc]++;
    }
    uint32_t next = pc + 1;
    switch (i.op) {
      case ADD: {
        int32_t res;
        if (__builtin_add_overflow(int32_t(r[i.rs]), int32_t(r[i.rt]), &res)) exception(12, pc);
        else r[i.rd] = uint32_t(res);
        break;
      }
      case ADDU: r[i.rd] = r[i.rs] + r[i.rt]; break;
      case SUB: {
        int32_t res;
        if (__builtin_sub_overflow(int32_t(r[i.rs]), int32_t(r[i.rt]), &res)) exception(12, pc);
        else r[i.rd] = uint32_t(res);
        break;
      }
      case SUBU: r[i.rd] = r[i.rs] - r[i.rt]; break;
      case AND: r[i.rd] = r[i.rs] & r[i.rt]; break;
      case OR: r[i.rd] = r[i.rs] | r[i.rt]; break;
      case XOR: r[i.rd] = r[i.rs] ^ r[i.rt]; break;
      case NOR: r[i.rd] = ~(r[i.rs] | r[i.rt]); break;
      case SLT: r[i.rd] = int32_t(r[i.rs]) < int32_t(r[i.rt]); break;
      case SLTU: r[i.rd] = r[i.rs] < r[i.rt]; break;
      case SLLV: r[i.rd] = r[i.rt] << (r[i.rs] & 31); break;
      case SRLV: r[i.rd] = r[i.rt] >> (r[i.rs] & 31); break;
      case SRAV: r[i.rd] = uint32_t(int32_t(r[i.rt]) >> (r[i.rs] & 31)); break;
      case MUL: r[i.rd] = uint32_t(int64_t(int32_t(r[i.rs])) * int64_t(int32_t(r[i.rt]))); break;
      case MULT: {
        int64_t p = int64_t(int32_t(r[i.rs])) * int64_t(int32_t(r[i.rt]));
        lo_ = uint32_t(uint64_t(p));
        hi_ = uint32_t(uint64_t(p) >> 32);
        break;
      }
      case MULTU: {
        uint64_t p = uint64_t(r[i.rs]) * uint64_t(r[i.rt]);
        lo_ = uint32_t(p);
        hi_ = uint32_t(p >> 32);
        break;
      }
      case DIV: {
        int32_t a = int32_t(r[i.rs]), b = int32_t(r[i.rt]);
        if (b == 0) break;  // SPIM leaves hi and lo as they were
        if (a == INT32_MIN && b == -1) break;  // SPIM leaves them as they were too
        lo_ = uint32_t(a / b);
        hi_ = uint32_t(a % b);
        break;
      }
      case DIVU: {
        uint32_t a = r[i.rs], b = r[i.rt];
        if (b == 0) break;
        lo_ = a / b;
        hi_ = a % b;
        break;
      }
      case MADD:
      case MSUB: {
        int64_t acc = int64_t((uint64_t(hi_) << 32) | lo_);
        int64_t p = int64_t(int32_t(r[i.rs])) * int64_t(int32_t(r[i.rt]));
        uint64_t v = i.op == MADD ? uint64_t(acc) + uint64_t(p) : uint64_t(acc) - uint64_t(p);
        lo_ = uint32_t(v);
        hi_ = uint32_t(v >> 32);
        break;
      }
      case MADDU:
      case MSUBU: {
        uint64_t acc = (uint64_t(hi_) << 32) | lo_;
        uint64_t p = uint64_t(r[i.rs]) * uint64_t(r[i.rt]);
        uint64_t v = i.op == MADDU ? acc + p : acc - p;
        lo_ = uint32_t(v);
        hi_ = uint32_t(v >> 32);
        break;
      }
      case MOVN: if (r[i.rt] != 0) r[i.rd] = r[i.rs]; break;
      case MOVZ: if (r[i.rt] == 0) r[i.rd] = r[i.rs]; break;
      case CLZ: r[i.rd] = r[i.rs] ? uint32_t(__builtin_clz(r[i.rs])) : 32; break;
      case CLO: r[i.rd] = ~r[i.rs] ? uint32_t(__builtin_clz(~r[i.rs])) : 32; break;
      case MFHI: r[i.rd] = hi_; break;
      case MFLO: r[i.rd] = lo_; break;
      case MTHI: hi_ = r[i.rs]; break;
      case MTLO: lo_ = r[i.rs]; break;
      case ADDI: {
        int32_t res;
        if (__builtin_add_overflow(int32_t(r[i.rs]), i.imm, &res)) exception(12, pc);
        else r[i.rt] = uint32_t(res);
        break;
      }
      case ADDIU: r[i.rt] = r[i.rs] + uint32_t(i.imm); break;
      case ANDI: r[i.rt] = r[i.rs] & (uint32_t(i.imm) & 0xffff); break;
      case ORI: r[i.rt] = r[i.rs] | (uint32_t(i.imm) & 0xffff); break;
      case XORI: r[i.rt] = r[i.rs] ^ (uint32_t(i.imm) & 0xffff); break;
      case SLTI: r[i.rt] = int32_t(r[i.rs]) < i.imm; break;
      case SLTIU: r[i.rt] = r[i.rs] < uint32_t(i.imm); break;
      case LUI: r[i.rt] = uint32_t(i.imm) << 16; break;
      case SLL: r[i.rd] = r[i.rt] << i.imm; break;
      case SRL: r[i.rd] = r[i.rt] >> i.imm; break;
      case SRA: r[i.rd] = uint32_t(int32_t(r[i.rt]) >> i.imm); break;
      case LW:
      case LH:
      case LHU:
      case LB:
      case LBU: {
        uint32_t a = r[i.rs] + uint32_t(i.imm);
        uint32_t size = i.op == LW ? 4 : (i.op == LH || i.op == LHU) ? 2 : 1;
        uint8_t* q = (a & (size - 1)) ? nullptr : at(a, size);
        if (!q && beyond_stack(a)) return stack_overflow(a);
        if (!q) {  // SPIM loads 0
          exception((a & (size - 1)) ? 4 : 7, pc);
          r[i.rt] = 0;
          break;
        }
        uint32_t v;
        switch (i.op) {
          case LW: std::memcpy(&v, q, 4); break;
          case LH: v = uint32_t(int32_t(int16_t(uint16_t(q[0] | (q[1] << 8))))); break;
          case LHU: v = uint32_t(q[0] | (q[1] << 8)); break;
          case LB: v = uint32_t(int32_t(int8_t(q[0]))); break;
          default: v = q[0]; break;
        }
        r[i.rt] = v;
        break;
      }
      case SW:
      case SH:
      case SB: {
        uint32_t a = r[i.rs] + uint32_t(i.imm);
        uint32_t size = i.op == SW ? 4 : i.op == SH ? 2 : 1;
        if (a & (size - 1)) {
          exception(5, pc);
          break;
        }
        uint8_t* q = at(a, size);
        if (!q && beyond_stack(a)) return stack_overflow(a);
        if (!q) {
          exception(7, pc);
          break;
        }
        uint32_t v = r[i.rt];
        std::memcpy(q, &v, size);
        break;
      }
      case BEQ: if (r[i.rs] == r[i.rt]) next = i.target; break;
      case BNE: if (r[i.rs] != r[i.rt]) next = i.target; break;
      case BLEZ: if (int32_t(r[i.rs]) <= 0) next = i.target; break;
      case BGTZ: if (int32_t(r[i.rs]) > 0) next = i.target; break;
      case BLTZ: if (int32_t(r[i.rs]) < 0) next = i.target; break;
      case BGEZ: if (int32_t(r[i.rs]) >= 0) next = i.target; break;
      case BLTZAL:
        if (int32_t(r[i.rs]) < 0) {
          r[RA] = TEXT_BASE + 4 * (pc + 1);
          next = i.target;
        }
        break;
      case BGEZAL:
        if (int32_t(r[i.rs]) >= 0) {
          r[RA] = TEXT_BASE + 4 * (pc + 1);
          next = i.target;
        }
        break;
      case J: next = i.target; break;
      case JAL:
        r[RA] = TEXT_BASE + 4 * (pc + 1);
        next = i.target;
        break;
      case JR:
      case JALR: {
        uint32_t a = r[i.rs];
        if (i.op == JALR) r[i.rd] = TEXT_BASE + 4 * (pc + 1);
        if (a < TEXT_BASE || (a & 3) || (a - TEXT_BASE) / 4 >= n) {
          // SPIM prints this line again and again, going on at the next addresses
          out_ += "  Exception 6  [Bad instruction address]  occurred and ignored\n";
          flush();
          std::fprintf(stderr, "mipsrun: jump to 0x%08x, outside the program (line %u)\n", a, i.line);
          return 2;
        }
        next = (a - TEXT_BASE) / 4;
        break;
      }
      case SYSCALL:
        switch (r[V0]) {
          case 1: out_ += std::to_string(int32_t(r[A0])); break;
          case 4: print_string(r[A0]); break;
          case 5: r[V0] = 0; break;  // read_int: stdin is empty
          case 9: {
            uint32_t size = (r[A0] + 3) & ~3u;
            uint32_t old = brk_;
            uint64_t want = uint64_t(brk_) - DATA_BASE + size;
            if (want > ldata_ || uint64_t(brk_) + size > stack_base_) {  // SPIM's message, on stderr
              flush();
              std::fprintf(stderr, "Can't expand data segment by %u bytes to %llu bytes\n", size,
                           (unsigned long long)want);
              std::fprintf(stderr, "mipsrun: out of memory (the data segment may hold %llu bytes: --ldata)\n",
                           (unsigned long long)ldata_);
              return 2;
            }
            brk_ += size;
            if (brk_ - DATA_BASE > data_.size()) {
              size_t want = brk_ - DATA_BASE;
              if (want > data_.capacity()) data_.reserve(std::max(want, data_.capacity() * 2));
              data_.resize(want, 0);
            }
            r[V0] = old;
            break;
          }
          case 10: flush(); return 0;
          case 11: out_ += char(r[A0] & 0xff); break;
          case 15: {  // write($a0 descriptor, $a1 bytes, $a2 length): Go mode's output
            uint32_t len = r[A2];
            const uint8_t* q = len ? at(r[A1], len) : nullptr;
            if (len && !q) {
              r[V0] = uint32_t(-1);
              break;
            }
            if (r[A0] == 1) {
              out_.append(reinterpret_cast<const char*>(q), len);
            } else if (r[A0] == 2) {
              flush();
              std::fflush(stdout);
              std::fwrite(q, 1, len, stderr);
            } else {
              r[V0] = uint32_t(-1);
              break;
            }
            r[V0] = len;
            break;
          }
          case 17:  // exit with the code in $a0 (SPIM's exit status), named on stderr when not 0
            flush();
            if (r[A0] != 0) {
              std::fflush(stdout);
              std::fprintf(stderr, "exit code: %d\n", int(r[A0] & 0xff));
            }
            return 0;
          default:
            flush();
            std::fprintf(stderr, "mipsrun: unknown syscall %u (line %u)\n", r[V0], i.line);
            return 2;
        }
        if (out_.size() > (1 << 16)) flush();
        break;
      case BREAK: exception(9, pc); break;
      case NOP: break;
      case TEQ: if (r[i.rs] == r[i.rt]) exception(13, pc); break;
      case TNE: if (r[i.rs] != r[i.rt]) exception(13, pc); break;
      case TGE: if (int32_t(r[i.rs]) >= int32_t(r[i.rt])) exception(13, pc); break;
      case TGEU: if (r[i.rs] >= r[i.rt]) exception(13, pc); break;
      case TLT: if (int32_t(r[i.rs]) < int32_t(r[i.rt])) exception(13, pc); break;
      case TLTU: if (r[i.rs] < r[i.rt]) exception(13, pc); break;
      case TEQI: if (int32_t(r[i.rs]) == i.imm) exception(13, pc); break;
      case TNEI: if (int32_t(r[i.rs]) != i.imm) exception(13, pc); break;
      case TGEI: if (int32_t(r[i.rs]) >= i.imm) exception(13, pc); break;
      case TGEIU: if (r[i.rs] >= uint32_t(i.imm)) exception(13, pc); break;
      case TLTI: if (int32_t(r[i.rs]) < i.imm) exception(13, pc); break;
      case TLTIU: if (r[i.rs] < uint32_t(i.imm)) exception(13, pc); break;
      case OP_COUNT: break;
    }
    r[0] = 0;
    pc = next;
  }
}

// --profile: the instructions executed in each function (the code from a
// label that some jal names, or main, to the next such label), the most
// first, then the start-up code and SPIM's exception handler.
void print_profile(const Program& p, const std::vector<uint64_t>& hits, uint64_t faults, uint64_t total) {
  std::vector<bool> called(p.text.size() + 1, false);
  for (const MI& i : p.text)
    if (i.op == JAL && i.target < called.size()) called[i.target] = true;
  std::vector<std::pair<uint32_t, std::string>> starts;  // (index, name)
  for (const auto& [name, addr] : p.labels) {
    if (addr < USER_TEXT || addr >= DATA_BASE) continue;
    uint32_t k = (addr - TEXT_BASE) / 4;
    if (k < p.text.size() && (called[k] || name == "main")) starts.emplace_back(k, name);
  }
  std::sort(starts.begin(), starts.end());
  std::vector<std::pair<uint64_t, std::string>> rows;
  uint64_t startup = 0;
  for (uint32_t k = 0; k < 9 && k < hits.size(); k++) startup += hits[k];
  uint64_t before = 0;  // user code before the first function
  for (size_t f = 0; f <= starts.size(); f++) {
    uint32_t from = f == 0 ? 9 : starts[f - 1].first;
    uint32_t to = f == starts.size() ? uint32_t(hits.size()) : starts[f].first;
    uint64_t sum = 0;
    for (uint32_t k = from; k < to; k++) sum += hits[k];
    if (f == 0) before += sum;
    else if (sum) {
      // several labels at one address: one row
      if (!rows.empty() && f >= 2 && starts[f - 2].first == starts[f - 1].first) rows.back().second += "=" + starts[f - 1].second;
      else rows.emplace_back(sum, starts[f - 1].second);
    }
  }
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first || (a.first == b.first && a.second < b.second); });
  auto line = [&](uint64_t n, const std::string& name) {
    std::fprintf(stderr, "profile: %12llu %6.2f%%  %s\n", (unsigned long long)n, total ? 100.0 * double(n) / double(total) : 0.0,
                 name.c_str());
  };
  for (const auto& [n, name] : rows) line(n, name);
  if (before) line(before, "(before the first function)");
  line(startup, "(SPIM's start-up code)");
  if (faults) line(faults * HANDLER_INSTRUCTIONS, "(SPIM's exception handler)");
}

void usage() {
  std::fprintf(stderr, "usage: mipsrun [--max N] [--trace] [--profile] [--symbols] [--stack BYTES] [--ldata BYTES] file.s\n");
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t max = UINT64_MAX;
  uint64_t stack = 524288;       // SPIM's default -lstack
  uint64_t ldata = 200000000;  // as `spim -ldata 200000000`, which the tests and ./run use
  bool trace = false;
  bool profile = false;
  bool symbols = false;
  const char* file = nullptr;
  for (int k = 1; k < argc; k++) {
    std::string a = argv[k];
    if ((a == "--max" || a == "--stack" || a == "--ldata") && k + 1 < argc) {
      char* end = nullptr;
      errno = 0;
      unsigned long long v = std::strtoull(argv[++k], &end, 10);
      if (!*argv[k] || *end || errno) {
        usage();
        return 2;
      }
      if (a == "--max") max = v;
      else if (a == "--ldata") {
        if (v > 0x6f000000ull) {
          std::fprintf(stderr, "mipsrun: --ldata takes at most %llu bytes\n", 0x6f000000ull);
          return 2;
        }
        ldata = v;
      } else {
        if (v < 65536 || v > (uint64_t(1) << 30)) {
          std::fprintf(stderr, "mipsrun: --stack takes 65536 to 1073741824 bytes\n");
          return 2;
        }
        // SPIM doubles its stack from 64 KB while it stays within the limit
        stack = 65536;
        while (stack * 2 <= v) stack *= 2;
      }
    } else if (a == "--trace") trace = true;
    else if (a == "--profile") profile = true;
    else if (a == "--symbols") symbols = true;
    else if (a == "-h" || a == "--help") {
      usage();
      return 0;
    } else if (!a.empty() && a[0] == '-') {
      usage();
      return 2;
    } else file = argv[k];
  }
  if (!file) {
    usage();
    return 2;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "mipsrun: cannot read %s\n", file);
    return 2;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  Program p;
  try {
    Loader(p).load(ss.str());
  } catch (const asm_error& e) {
    std::fprintf(stderr, "%s:%u: %s\n", file, e.line, e.msg.c_str());
    return 1;
  } catch (const std::exception&) {
    std::fprintf(stderr, "mipsrun: out of memory while loading\n");
    return 2;
  }
  if (symbols) {  // the labels and their addresses, without running
    std::vector<std::pair<uint32_t, std::string>> v;
    for (const auto& [name, addr] : p.labels) v.emplace_back(addr, name);
    std::sort(v.begin(), v.end());
    for (const auto& [addr, name] : v) std::printf("0x%08x %s\n", addr, name.c_str());
    return 0;
  }
  int status;
  uint64_t count, faults;
  try {
    std::vector<uint64_t> hits;
    Machine m(p, max, trace, stack, ldata, profile ? &hits : nullptr);
    status = m.run();
    count = m.count();
    faults = m.faults();
    std::fflush(stdout);
    if (profile) print_profile(p, hits, faults, count);
  } catch (const std::exception&) {
    std::fprintf(stderr, "mipsrun: out of memory\n");
    return 2;
  }
  std::fflush(stdout);
  if (faults) std::fprintf(stderr, "faults: %llu\n", (unsigned long long)faults);
  std::fprintf(stderr, "instructions: %llu\n", (unsigned long long)count);
  return status;
}
