// MIPS assembly: registers, instruction lines, code values, the string
// constants and the printer.
//
// Every line is written as text, once, when its function runs, into the
// module's text store (blocks of characters that never move). A `code` is a
// chain of ranges of that store: concatenation links two chains in constant
// time, and merges the seam when the two ranges touch, so code made in
// output order stays one range. The printer walks the chain with a loop.
// A `code` is move-only: once appended somewhere it is empty.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Mips {

// A register: its number in the table of names below.
struct reg {
  uint8_t id;
};
using label_t = std::string;

inline constexpr reg t0{0};
inline constexpr reg t1{1};
inline constexpr reg t2{2};
inline constexpr reg t3{3};
inline constexpr reg a0{4};
inline constexpr reg v0{5};
inline constexpr reg sp{6};
inline constexpr reg fp{7};
inline constexpr reg ra{8};
inline constexpr reg zero{9};

// The registers' names, each in 8 bytes (padded with NULs) so that one
// fixed-size copy writes any of them.
inline constexpr char reg_names[10][8] = {"$t0", "$t1", "$t2", "$t3", "$a0", "$v0", "$sp", "$fp", "$ra", "$zero"};

// A piece of assembly text: no lines (the default, `nop`), or a chain of
// segments followed by one trailing range not yet in a segment.
class code {
 public:
  code() = default;
  code(code&& o) noexcept { take(o); }
  code& operator=(code&& o) noexcept {
    take(o);
    return *this;
  }
  code(const code&) = delete;
  code& operator=(const code&) = delete;

  bool empty() const { return head_ == none && open_len_ == 0; }
  // Appends the lines of `o` after ours; `o` becomes empty. Inline for its
  // common case, a range that continues ours in the store.
  code& operator+=(code&& o) {
    if (o.head_ == none && open_len_ && open_p_ + open_len_ == o.open_p_) {
      open_len_ += o.open_len_;
      o.open_p_ = nullptr;
      o.open_len_ = 0;
      return *this;
    }
    return join(o);
  }

  // Calls f(text) for each range of the code, in order.
  template <class F>
  void each_range(F f) const;

  // A code of one range of the text store.
  static code range(const char* p, size_t n) {
    code c;
    c.open_p_ = p;
    c.open_len_ = uint32_t(n);
    return c;
  }

  static constexpr uint32_t none = 0xffffffffu;

 private:
  void take(code& o) {
    head_ = o.head_;
    tail_ = o.tail_;
    open_p_ = o.open_p_;
    open_len_ = o.open_len_;
    o.head_ = o.tail_ = none;
    o.open_p_ = nullptr;
    o.open_len_ = 0;
  }
  code& join(code& o);  // operator+= in general
  void close_open();  // moves the trailing range into a segment
  uint32_t head_ = none;
  uint32_t tail_ = none;
  const char* open_p_ = nullptr;
  uint32_t open_len_ = 0;
};

// a @@ b: the lines of a followed by the lines of b. The operator is `<<`
// because its operands are evaluated left to right, so lines written as one
// expression are made in output order and share one range.
inline code operator<<(code&& a, code&& b) {
  a += std::move(b);
  return std::move(a);
}

inline code nop() { return code{}; }

// ---- instructions, one line each ----
code li(reg r, int64_t n);
code la(reg r, std::string_view l);
code move(reg d, reg s);
code add(reg d, reg s1, reg s2);
code addi(reg d, reg s, int64_t n);
code sub(reg d, reg s1, reg s2);
code mul(reg d, reg s1, reg s2);
code div_(reg s1, reg s2);
code mflo(reg d);
code mfhi(reg d);
code slt(reg d, reg s1, reg s2);
code and_(reg d, reg s1, reg s2);
code or_(reg d, reg s1, reg s2);
code seq(reg d, reg s1, reg s2);
code sne(reg d, reg s1, reg s2);
code andi(reg d, reg s, int64_t n);
code srl(reg d, reg s, int64_t n);
code j(std::string_view l);
code jal(std::string_view l);
code jr(reg r);
code jalr(reg r);
code b(std::string_view l);
code beqz(reg r, std::string_view l);
code bnez(reg r, std::string_view l);
code bltz(reg r, std::string_view l);
code bge(reg r1, reg r2, std::string_view l);
code label(std::string_view l);
code comment(std::string_view text);
code lw(reg r, int64_t off, reg base);
code sw(reg r, int64_t off, reg base);
code lbu(reg r, int64_t off, reg base);
code sb(reg r, int64_t off, reg base);
code syscall();
code dword(const std::vector<int64_t>& ns);
// The text as it is, as one code (whole lines, each with its newline).
code text(std::string_view lines);
// "  .asciiz " and the text as it is (the caller gives the quotes).
code asciiz(std::string_view text);

// addi $sp, $sp, -4; sw r, 0($sp)
code push(reg r);
// lw r, 0($sp); addi $sp, $sp, 4
code pop(reg r);

// ---- strings ----
// "__<prefix>_<n>", n from the process-wide string label counter.
label_t new_data_label(std::string_view prefix);
// The text as the operand of `.asciiz` writes it: `"` as `\"`, newline as
// `\n`, tab as `\t`.
std::string escape(std::string_view text);
// True when `.asciiz` of `escape(text)` prints exactly the text on SPIM: only printable ASCII other than the
// backslash, plus newline and tab.
bool asciiz_safe(std::string_view text);
// The data lines of a string constant: `.asciiz` when SPIM prints it
// exactly, otherwise `.byte` lines of at most 16 values, the last ending
// with 0.
code string_data(std::string_view text);

// ---- program and builder ----
struct asm_program {
  code text;
  code data;
};

// One program under construction: its text, and its string constants, each
// given the label "__str_N" (N from the process-wide counter) and its data
// lines on first use.
class builder {
 public:
  void emit_text(code c) { text_ += std::move(c); }
  void emit_data(code c) { data_ += std::move(c); }
  // The label of `text` in the data section, registering it on first use.
  const label_t& string_const(std::string_view text);
  // The program as built; the builder is left empty.
  asm_program to_program();

 private:
  struct hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  code text_;
  code data_;
  std::unordered_map<std::string, label_t, hash, std::equal_to<>> strings_;
};

// ---- printing ----
// The lines of c, in order.
void print_asm(std::FILE* out, const code& c);
// ".text", the text lines, ".data", the data lines.
void print_program(std::FILE* out, const asm_program& p);
// The same straight to a file descriptor, in large writes; false with
// `err` set to errno when a write fails.
bool write_program(int fd, const asm_program& p, int& err);
// Any text straight to a file descriptor, in the same way.
bool write_text(int fd, std::string_view text, int& err);

std::string to_string(const code& c);
std::string to_string(const asm_program& p);

// The number of lines made so far by the line builders (process-wide): the
// lines of a piece of code are the difference before and after making it.
uint64_t lines_written();

// Frees every line made so far: every existing code becomes invalid. The
// code generator calls it before each program.
void release_all();

// ---- the chain walk ----
struct segment {
  const char* p;
  uint32_t len;
  uint32_t next;
};
const segment& segment_at(uint32_t i);

template <class F>
void code::each_range(F f) const {
  for (uint32_t i = head_; i != none;) {
    const segment& s = segment_at(i);
    f(std::string_view(s.p, s.len));
    i = s.next;
  }
  if (open_len_) f(std::string_view(open_p_, open_len_));
}

}  // namespace Mips
