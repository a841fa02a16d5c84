// The assembly text (see emit.hpp).
#include "emit.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "../long_form.hpp"
#include "../mips.hpp"
#include "go_runtime.hpp"

namespace Optimizer {

namespace {

// Turns one function's register-allocated IR into MIPS assembly text appended to the caller's
// string. The frame's layout is fixed first, because spill slots, saved registers and stack
// arguments are all addressed from $sp; the instructions are then written in one walk, in text
// order. Operands pass through shared helpers that hide whether a value is in a register, in a
// spill slot or a constant reloaded at each use. String constants are named by label and marked as
// they are named, so that the caller can write just those to the data. A later step on the
// finished text lengthens branches and offsets that may not fit.
const std::string_view reg_names[32] = {"$zero", "$at", "$v0", "$v1", "$a0", "$a1", "$a2", "$a3",
                                        "$t0",   "$t1", "$t2", "$t3", "$t4", "$t5", "$t6", "$t7",
                                        "$s0",   "$s1", "$s2", "$s3", "$s4", "$s5", "$s6", "$s7",
                                        "$t8",   "$t9", "$k0", "$k1", "$gp", "$sp", "$fp", "$ra"};

// The system calls used.
constexpr int sys_print_int = 1, sys_print_string = 4, sys_sbrk = 9;

class Emitter {
 public:
  Emitter(const Function& f, const Allocation& alloc, std::string& out, std::vector<char>& referenced)
      : fn_(f), alloc_(alloc), out_(out), referenced_(referenced) {
    referenced_.assign(f.strings.size(), 0);
  }

  void run() {
    lay_out_frame();
    out_ += fn_.label;
    out_ += ":\n";
    // Without a PROLOGUE the frame is made here. With one, framed_ starts false, and the code
    // before it reads its stack arguments from the unmoved $sp and returns without restoring
    // anything.
    framed_ = std::none_of(fn_.code.begin(), fn_.code.end(), [](const Instr& i) { return i.op == PROLOGUE; });
    if (framed_) prologue();
    for (const Instr& i : fn_.code) instruction(i);
  }

 private:
  const Function& fn_;
  const Allocation& alloc_;
  std::string& out_;
  std::vector<char>& referenced_;  // per string constant: whether the text names its label
  int64_t spill_base_ = 0, saved_base_ = 0, frame_ = 0;  // offsets from $sp, the frame's size
  bool saves_ra_ = false;  // it calls
  bool framed_ = true;     // the frame is made (at the entry, or at the PROLOGUE passed)
  int bool_labels_ = 0;

  // Finds the widest outgoing stack area and whether $ra must be saved, then stacks the parts
  // upwards from $sp. With a returning call of 6 arguments, 3 spill slots and 2 saved registers,
  // spill_base_ is 8, saved_base_ is 20 and frame_ is 20 + 8 + 4 = 32, with $ra at 28.
  void lay_out_frame() {
    bool has_call = false;
    size_t out_words = 0;
    for (const Instr& i : fn_.code) {
      if (i.op == CALL) {
        const CallRecord& c = fn_.call_records[size_t(i.x)];
        // After a call that does not return, $ra is not needed again, so such a call forces no
        // save; its stack words still count.
        if (c.returns) has_call = true;
        // Results reuse the words the arguments were passed in, hence a maximum and not a sum: 6
        // arguments and 5 results need max(2, 3) = 3 words. The size tests keep the unsigned
        // subtractions from wrapping.
        out_words = std::max({out_words, c.args.size() > 4 ? c.args.size() - 4 : 0,
                              c.results.size() > 2 ? c.results.size() - 2 : 0});
      }
      // Printing a pointer is a jal to the hexadecimal routine, which overwrites $ra as a call
      // does.
      if (i.op == PHEX) has_call = true;
    }
    spill_base_ = 4 * int64_t(out_words);
    saved_base_ = spill_base_ + 4 * alloc_.slot_count;
    frame_ = saved_base_ + 4 * int64_t(alloc_.saved.size()) + (has_call ? 4 : 0);
    saves_ra_ = has_call;
  }

  // ---- text ----
  struct Slot {
    int64_t off;
  };
  template <class T>
  void put(const T& v) {
    // Every integral type is written as a decimal number, char included, so punctuation has to be
    // passed as a string.
    if constexpr (std::is_integral_v<T>) {
      char b[24];
      auto r = std::to_chars(b, b + sizeof b, int64_t(v));
      out_.append(b, r.ptr);
    } else if constexpr (std::is_same_v<T, Slot>) {
      put(v.off);
      out_.append("($sp)");
    } else {
      out_.append(std::string_view(v));
    }
  }
  template <class... A>
  void line(const A&... a) {
    out_.append("  ");
    (put(a), ...);
    out_ += '\n';
  }
  std::string code_label(int l) const { return "_o." + std::to_string(fn_.index) + "." + std::to_string(l); }
  std::string string_label(int local) {
    // A label named in the code without this mark would be left out of the data.
    referenced_[size_t(local)] = 1;
    return data_label(fn_.index, size_t(local));
  }
  // at() throws for a string that is not registered, so the texts asked for here must be in
  // string_ids before emission.
  int string_id(const char* s) const { return fn_.string_ids.at(s); }

  // ---- operands ----
  Slot slot(int v) const { return Slot{spill_base_ + 4 * int64_t(alloc_.slot[size_t(v)])}; }
  // A negative register number means that none was assigned; the test of v keeps negative operand
  // numbers from indexing the table.
  bool spilled(int v) const { return v >= 0 && alloc_.reg[size_t(v)] < 0; }
  bool load_at_use(int v) const { return v >= 0 && alloc_.load_at_use[size_t(v)]; }
  // The register holding use v (loaded into `scratch` when spilled).
  std::string_view use(int v, int scratch) {
    if (v == ZERO) return "$zero";
    // Tested before spilled(): such a constant may have no register either, and its slot is never
    // written, since load_immediate emits nothing for it.
    if (load_at_use(v)) {
      line("li ", reg_names[scratch], ", ", alloc_.constant_value[size_t(v)]);
      return reg_names[scratch];
    }
    if (spilled(v)) {
      line("lw ", reg_names[scratch], ", ", slot(v));
      return reg_names[scratch];
    }
    return reg_names[alloc_.reg[size_t(v)]];
  }
  // The register to write definition v into; done(v) stores it when spilled.
  std::string_view def(int v) { return spilled(v) ? reg_names[scratch1] : reg_names[alloc_.reg[size_t(v)]]; }
  // Must follow the instruction that writes the register def(v) gave; without it a spilled result
  // would be lost at the next use of scratch1.
  void done(int v) {
    if (spilled(v)) line("sw ", reg_names[scratch1], ", ", slot(v));
  }
  // Loads value v into physical register r.
  void load(const Val& v, std::string_view r) {
    // Here the target register is fixed by the caller, so a value that already lives in r needs no
    // code: the last case compares the names and drops the move.
    if (v.is_const || v.reg == ZERO)
      line("li ", r, ", ", (v.is_const ? v.value : 0));
    else if (load_at_use(v.reg))
      line("li ", r, ", ", alloc_.constant_value[size_t(v.reg)]);
    else if (spilled(v.reg))
      line("lw ", r, ", ", slot(v.reg));
    else if (r != reg_names[alloc_.reg[size_t(v.reg)]])
      line("move ", r, ", ", reg_names[alloc_.reg[size_t(v.reg)]]);
  }
  void load(int reg, std::string_view r) { load(Val{reg, false, 0, {}}, r); }
  // Stores physical register r into vreg v.
  void set(int v, std::string_view r) {
    if (spilled(v))
      line("sw ", r, ", ", slot(v));
    else if (r != reg_names[alloc_.reg[size_t(v)]])
      line("move ", reg_names[alloc_.reg[size_t(v)]], ", ", r);
  }
  // The offset from $sp of the function's own stack argument or result k
  // (the words above its frame).
  int64_t incoming(int64_t k) const { return (framed_ ? frame_ : 0) + 4 * k; }

  // ---- the frame ----
  void prologue() {
    // The stores below use offsets from the lowered $sp, so the adjustment comes first.
    if (frame_) line("addi $sp, $sp, ", -frame_);
    if (saves_ra_) line("sw $ra, ", frame_ - 4, "($sp)");
    for (size_t k = 0; k < alloc_.saved.size(); k++)
      line("sw ", reg_names[alloc_.saved[k]], ", ", saved_base_ + 4 * int64_t(k), "($sp)");
  }
  void epilogue() {
    // Before the PROLOGUE $sp has not moved and no register was saved, so the bare jump is the
    // whole return.
    if (!framed_) {
      line("jr $ra");
      return;
    }
    for (size_t k = 0; k < alloc_.saved.size(); k++)
      line("lw ", reg_names[alloc_.saved[k]], ", ", std::to_string(saved_base_ + 4 * int64_t(k)) + "($sp)");
    if (saves_ra_) line("lw $ra, ", frame_ - 4, "($sp)");
    if (frame_) line("addi $sp, $sp, ", frame_);
    line("jr $ra");
  }

  // ---- instructions ----
  void rrr(const char* op, const Instr& i) {
    // Two spilled operands go to different scratch registers. The result may share scratch1 with
    // a, because the instruction reads its operands before it writes. With all three spilled this
    // gives two lw, the operation and one sw.
    std::string_view a = use(i.a, scratch1), b = use(i.b, scratch2), d = def(i.d);
    line(op, " ", d, ", ", a, ", ", b);
    done(i.d);
  }
  void rri(const char* op, const Instr& i) {
    std::string_view a = use(i.a, scratch1), d = def(i.d);
    line(op, " ", d, ", ", a, ", ", i.imm);
    done(i.d);
  }
  void syscall(int n) {
    line("li $v0, ", n);
    line("syscall");
  }

  void instruction(const Instr& i) {
    switch (i.op) {
      case ARG: return arg(i);
      case LI: return load_immediate(i);
      case LA: {
        std::string_view d = def(i.d);
        line("la ", d, ", ", string_label(i.x));
        done(i.d);
        return;
      }
      case MOV: return move(i);
      case ADD: return rrr("add", i);
      case SUB: return rrr("sub", i);
      case MUL: return rrr("mul", i);
      case SLT: return rrr("slt", i);
      case SLTU: return rrr("sltu", i);
      case XOR: return rrr("xor", i);
      case AND: return rrr("and", i);
      case OR: return rrr("or", i);
      case ADDI: return rri("addi", i);
      case SLL: return rri("sll", i);
      case SLTI: return rri("slti", i);
      case SLTIU: return rri("sltiu", i);
      case XORI: return rri("xori", i);
      case ANDI: return rri("andi", i);
      case DIV:
      case MOD: return divide(i);
      case LW: {
        std::string_view a = use(i.a, scratch1), d = def(i.d);
        line("lw ", d, ", ", i.imm, "(", a, ")");
        done(i.d);
        return;
      }
      case SW: {
        std::string_view a = use(i.a, scratch1), b = use(i.b, scratch2);
        line("sw ", b, ", ", i.imm, "(", a, ")");
        return;
      }
      case NEW: return allocate_block(i);
      case CALL: return call(fn_.call_records[size_t(i.x)]);
      case RET: return return_(fn_.call_records[size_t(i.x)]);
      case PINT:
        load(i.a, "$a0");
        syscall(sys_print_int);
        return;
      case PSTR:
        load(i.a, "$a0");
        syscall(sys_print_string);
        return;
      case PSTRL:
        line("la $a0, ", string_label(i.x));
        syscall(sys_print_string);
        return;
      case PBOOL: return print_bool(i);
      case PHEX:
        load(i.a, "$a1");
        line("jal _o.hex");
        return;
      case BR: return branch(i);
      case JMP:
        line("j ", code_label(i.x));
        return;
      case LABEL:
        out_ += code_label(i.x) + ":\n";
        return;
      case NOP:
        return;
      case PROLOGUE:
        // Switched in text order, not execution order: returns and stack arguments further down
        // the text now count on the frame. That holds because no jump passes over this point,
        // which split_frame's choice of label ensures.
        framed_ = true;
        prologue();
        return;
      case ADDU: return rrr("addu", i);
      case ADDIU: return rri("addiu", i);
      case SUBU: return rrr("subu", i);
      case NOR: return rrr("nor", i);
      case SRL: return rri("srl", i);
      case SRA: return rri("sra", i);
      case SLLV: return rrr("sllv", i);
      case SRLV: return rrr("srlv", i);
      case SRAV: return rrr("srav", i);
      case DIVU:
      case MODU: return divide(i);
      case LBU: {
        std::string_view a = use(i.a, scratch1), d = def(i.d);
        line("lbu ", d, ", ", i.imm, "(", a, ")");
        done(i.d);
        return;
      }
      case SB: {
        std::string_view a = use(i.a, scratch1), b = use(i.b, scratch2);
        line("sb ", b, ", ", i.imm, "(", a, ")");
        return;
      }
      case GLOBALS: {
        std::string_view d = def(i.d);
        line("la ", d, ", _go.vars");
        done(i.d);
        return;
      }
    }
  }

  // Parameter imm: from its $a register, or from above the frame.
  void arg(const Instr& i) {
    // Parameter 5, the sixth, is not in a register: it is at 4($sp) before the frame is made and
    // at 36($sp) under a frame of 32 bytes.
    if (i.imm < 4) {
      set(i.d, reg_names[a0 + i.imm]);
      return;
    }
    std::string_view d = def(i.d);
    line("lw ", d, ", ", incoming(i.imm - 4), "($sp)");
    done(i.d);
  }

  void load_immediate(const Instr& i) {
    if (load_at_use(i.d)) return;  // loaded at each use instead
    std::string_view d = def(i.d);
    line("li ", d, ", ", i.imm);
    done(i.d);
  }

  void move(const Instr& i) {
    if (!spilled(i.d) && !spilled(i.a) && i.a >= 0 && alloc_.reg[size_t(i.d)] == alloc_.reg[size_t(i.a)]) return;
    std::string_view a = use(i.a, scratch1);
    // The store takes the source's own register, or scratch1 when the source is spilled too, so a
    // move from slot to slot is one lw and one sw.
    if (spilled(i.d)) {
      line("sw ", a, ", ", slot(i.d));
      return;
    }
    line("move ", def(i.d), ", ", a);
  }

  void divide(const Instr& i) {
    std::string_view a = use(i.a, scratch1), b = use(i.b, scratch2);
    bool is_unsigned = i.op == DIVU || i.op == MODU;
    // The two-operand form leaves the quotient in LO and the remainder in HI: for 17 by 5, mflo
    // gives 3 and mfhi gives 2.
    line(is_unsigned ? "divu " : "div ", a, ", ", b);
    std::string_view d = def(i.d);
    line((i.op == DIV || i.op == DIVU ? "mflo " : "mfhi "), d);
    done(i.d);
  }

  // sbrk, then the empty string into the string fields.
  void allocate_block(const Instr& i) {
    // Whichever branch runs, the code below counts on the block's address being in $v0.
    if (fn_.counted_heap) {
      out_ += go_runtime::sbrk_constant(i.imm);
    } else {
      line("li $a0, ", i.imm);
      syscall(sys_sbrk);
    }
    // A negative i.x means there is no list of offsets to fill. The stores change neither $a0 nor
    // $v0, so one la serves them all and the address is still in $v0 for the final set().
    if (i.x >= 0) {
      line("la $a0, ", string_label(string_id("")));
      for (int64_t off : fn_.offset_lists[size_t(i.x)]) line("sw $a0, ", off, "($v0)");
    }
    set(i.d, "$v0");
  }

  void call(const CallRecord& c) {
    // the words on the stack first: the registers may hold their values
    for (size_t k = 4; k < c.args.size(); k++) {
      const Val& v = c.args[k];
      std::string r;
      if (v.reg >= 0 && !spilled(v.reg)) {
        r = reg_names[alloc_.reg[size_t(v.reg)]];
      } else {
        load(v, reg_names[scratch1]);
        r = reg_names[scratch1];
      }
      // The fifth argument goes to 0($sp) and the sixth to 4($sp), the bottom of this frame, which
      // the callee sees as the words just above its own.
      line("sw ", r, ", ", 4 * (int64_t(k) - 4), "($sp)");
    }
    // Filled in ascending order with no reordering, so a later argument must not be in an $a
    // register that an earlier one overwrites; the allocation has to see to that.
    for (size_t k = 0; k < c.args.size() && k < 4; k++) load(c.args[k], reg_names[a0 + k]);
    line("jal ", c.label);
    for (size_t k = 0; k < c.results.size(); k++) {
      if (k < 2) {
        set(c.results[k], reg_names[v0 + k]);
      } else {
        std::string_view d = def(c.results[k]);
        // The third result is at 0($sp) and the fourth at 4($sp), in the words that held the fifth
        // and sixth arguments.
        line("lw ", d, ", ", 4 * (int64_t(k) - 2), "($sp)");
        done(c.results[k]);
      }
    }
  }

  // The values: the third and later above the frame, the first two in $v0, $v1.
  void return_(const CallRecord& c) {
    // Done before $v0 and $v1 are filled, as they may still hold values to store, and before the
    // epilogue, as spilled values are read from the lowered $sp.
    for (size_t k = 2; k < c.args.size(); k++) {
      load(c.args[k], reg_names[scratch1]);
      line("sw ", reg_names[scratch1], ", ", incoming(int64_t(k) - 2), "($sp)");
    }
    for (size_t k = 0; k < c.args.size() && k < 2; k++) load(c.args[k], reg_names[v0 + k]);
    epilogue();
  }

  void print_bool(const Instr& i) {
    std::string_view a = use(i.a, scratch1);
    if (a == "$a0") {  // a parameter still in $a0, which the text's address takes
      line("move $v0, $a0");
      a = "$v0";
    }
    std::string l = "_ob." + std::to_string(fn_.index) + "." + std::to_string(bool_labels_++);
    line("la $a0, ", string_label(string_id("true")));
    // $a0 already holds the address of the true text; the branch skips the la of the false one,
    // and both paths meet at a single syscall.
    line("bnez ", a, ", ", l);
    line("la $a0, ", string_label(string_id("false")));
    out_ += l + ":\n";
    syscall(sys_print_string);
  }

  void branch(const Instr& i) {
    std::string_view a = use(i.a, scratch1);
    std::string l = code_label(i.x);
    if (i.b == ZERO) {
      // Indexed by the condition code itself, so a change to the order of CC must be made here
      // too.
      static const char* const against_zero[] = {"beqz", "bnez", "bltz", "bgez", "blez", "bgtz"};  // by CC
      line(against_zero[i.cc], " ", a, ", ", l);
    } else {
      std::string_view b = use(i.b, scratch2);
      // Any code but EQ comes out as bne, so an ordering of two registers has to arrive as a slt
      // and a branch against zero.
      line(i.cc == EQ ? "beq " : "bne ", a, ", ", b, ", ", l);
    }
  }
};

}  // namespace

// referenced is resized and cleared at each call, while out is only appended to, so one string can
// gather several functions.
void emit_function(const Function& f, const Allocation& alloc, std::string& out, std::vector<char>& referenced) {
  Emitter(f, alloc, out, referenced).run();
}

std::string with_long_forms(const Function& f, const Allocation& alloc, std::string&& text, uint64_t& far_labels) {
  // the frame's words at most: spills, saved registers, $ra, the calls'
  // stack words, and the function's own stack arguments and results above
  size_t words = size_t(alloc.slot_count) + alloc.saved.size() + 1;
  // Adds up all the records where the real frame takes a maximum, so the bound errs on the large
  // side. Returns have records too, which covers the result words above the frame.
  for (const CallRecord& c : f.call_records) words += c.args.size() + c.results.size();
  for (const Instr& i : f.code)
    if (i.op == ARG) words++;
  uint64_t lines = uint64_t(std::count(text.begin(), text.end(), '\n'));
  // Text that surely fits is handed back unchanged, and far_labels does not advance.
  if (Mips::surely_fits(lines, 4 * int64_t(words))) return std::move(text);
  return Mips::long_forms(std::move(text), far_labels);
}

// The emitter builds its references here too, so the data must be labelled with the same function
// and string numbers.
std::string data_label(size_t f, size_t n) { return "_os." + std::to_string(f) + "." + std::to_string(n); }

std::string data_line(std::string_view s) { return Mips::to_string(Mips::string_data(s)); }

// Builds the text backwards from a zero byte at 11($sp): up to eight digits fill bytes 10 down to
// 3, then x and 0 take two more, so 12 bytes are enough. For the word 31 it stores f at 10, 1 at
// 9, x at 8 and 0 at 7, and prints from 7. It calls nothing, so $ra needs no saving.
std::string hex_routine(const std::string& digits) {
  return "_o.hex:\n"
         "  addi $sp, $sp, -12\n"
         "  sb $zero, 11($sp)\n"
         "  addi $a0, $sp, 11\n"
         "  la $a3, " + digits + "\n"
         "_o.hexl:\n"
         "  addi $a0, $a0, -1\n"
         "  andi $a2, $a1, 15\n"
         "  add $v0, $a3, $a2\n"
         "  lbu $a2, 0($v0)\n"
         "  sb $a2, 0($a0)\n"
         "  srl $a1, $a1, 4\n"
         "  bnez $a1, _o.hexl\n"
         "  li $a2, 120\n"
         "  sb $a2, -1($a0)\n"
         "  li $a2, 48\n"
         "  sb $a2, -2($a0)\n"
         "  addi $a0, $a0, -2\n"
         "  li $v0, 4\n"
         "  syscall\n"
         "  addi $sp, $sp, 12\n"
         "  jr $ra\n";
}

}  // namespace Optimizer
