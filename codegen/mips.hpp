// MIPS assembly: registers, instruction lines, code values, the builder and
// the printer.
//
// Every line is encoded once, when its constructor runs, into a byte arena
// owned by the module (a few bytes per instruction; the printer writes the
// text); a `code` is a chain of byte ranges (segments) of that arena.
// Concatenation links two chains in constant time and merges the seam when
// the two ranges touch, so code built in output order collapses into few
// segments. A `code` is move-only: once concatenated it is empty.
// Printing walks the chain with a loop, never recursing.
//
// Lines are made in the current thread's arena: the module's own, or one
// that a worker thread installs with `arena_scope` for the part of a
// program it translates. Generated labels ("_label_N", "__str_N") are kept
// as numbers local to that part; the printer names them from the part's
// numbering, fixed once every part is done.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Mips {

// A register, by its number in the printer's table of names.
struct reg {
  uint8_t num;
};
using label_t = std::string;

// A generated label by its number within a part of the program: "_label_N"
// (a jump target) or "__str_N" (a string constant), N given by the part's
// numbering when printed.
struct glabel {
  enum kind_t : uint8_t { jump = 0, string = 1 };
  uint32_t n;
  kind_t kind;
};
inline glabel jump_label(uint32_t n) { return glabel{n, glabel::jump}; }
inline glabel string_label(uint32_t n) { return glabel{n, glabel::string}; }

// How the printer names a part's generated labels: jump label n is
// "_label_" followed by base + n, string label n is "__str_" followed by
// strings[n].
struct numbering {
  uint64_t label_base = 0;
  std::vector<uint64_t> strings;
};

// Storage for encoded lines: a thread makes its lines in the arena it has
// installed (see arena_scope), by default the module's own.
class arena;
std::shared_ptr<arena> new_arena();

// Forgets every line of the calling thread's arena (each of its codes
// becomes invalid), keeping its memory for the next lines.
void recycle();

// Installs `a` as the calling thread's arena while the scope lasts.
class arena_scope {
 public:
  explicit arena_scope(arena* a);
  ~arena_scope();
  arena_scope(const arena_scope&) = delete;
  arena_scope& operator=(const arena_scope&) = delete;

 private:
  void* prev_;
};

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

// A piece of assembly text: no lines (the default, `nop`), or a chain of
// segments followed by one trailing range that is not yet in the segment
// pool (a code made in output order is a single range and costs no
// segment). Move-only.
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
  // Appends `o` after this code's lines; `o` becomes empty. Inline for the
  // usual case, one range that continues ours in the arena.
  code& operator+=(code&& o) {
    if (o.head_ == none && open_len_ && open_p_ + open_len_ == o.open_p_) {
      open_len_ += o.open_len_;
      o.open_p_ = nullptr;
      o.open_len_ = 0;
      return *this;
    }
    return append(o);
  }

  static constexpr uint32_t none = 0xffffffffu;

 private:
  friend struct code_access;
  void take(code& o) {
    head_ = o.head_;
    tail_ = o.tail_;
    open_p_ = o.open_p_;
    open_len_ = o.open_len_;
    o.reset();
  }
  void reset() {
    head_ = tail_ = none;
    open_p_ = nullptr;
    open_len_ = 0;
  }
  void flush_open();
  code& append(code& o);
  uint32_t head_ = none;
  uint32_t tail_ = none;
  const char* open_p_ = nullptr;
  uint32_t open_len_ = 0;
};

// a @@ b: the lines of a followed by the lines of b. The operator is `<<`
// because its operands are evaluated left to right, so lines written as one
// expression are made in output order and share one arena range.
inline code operator<<(code&& a, code&& b) {
  a += std::move(b);
  return std::move(a);
}

inline code nop() { return code{}; }

// One line (without its newline); mainly for tests and comments.
code line_of(std::string_view text);

// ---- instructions and directives, one line each ----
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
// The same with a generated label.
code la(reg r, glabel l);
code b(glabel l);
code beqz(reg r, glabel l);
code bnez(reg r, glabel l);
code label(glabel l);
code comment(std::string_view text);
code lw(reg r, int64_t off, reg base);
code sw(reg r, int64_t off, reg base);
code lbu(reg r, int64_t off, reg base);
code sb(reg r, int64_t off, reg base);
code syscall();
code dword(const std::vector<int64_t>& ns);
code asciiz(std::string_view text);
// "  .byte n1, n2, ..." with the bytes in decimal.
code dbyte(std::string_view bytes, bool final_zero);

// addi $sp, $sp, -4; sw r, 0($sp) (two lines kept as one)
code push(reg r);
// lw r, 0($sp); addi $sp, $sp, 4 (two lines kept as one)
code pop(reg r);

// ---- strings ----
// A copy with `"` written `\"`, newline `\n` and tab `\t`.
std::string escape(std::string_view text);
// True when `.asciiz` of `escape(text)` prints exactly `text` on SPIM: only
// printable ASCII other than the backslash, plus newline and tab.
bool asciiz_safe(std::string_view text);
// "__<prefix>_<n>" with the process-wide string label counter.
label_t new_label(std::string_view prefix);
// Takes the next number of that counter.
uint64_t next_string_number();
// The data lines of a string constant: `.asciiz` when SPIM prints it
// exactly, otherwise `.byte` lines of at most 16 values, the last ending
// with 0.
code string_data(std::string_view text);

// Copies of codes put last to first into blocks of an arena, filled from
// their end: codes put in the reverse of their text order come out as a few
// codes of one range each (no segments), in text order, of about `block`
// bytes (the printer's unit of parallel work).
class reverse_text {
 public:
  static constexpr size_t block = size_t(64) << 10;
  explicit reverse_text(arena* to) : to_(to) {}
  // Puts a copy of the lines of c (of the calling thread's arena) before
  // those put so far.
  void put_front(const code& c);
  // The lines put so far, in text order; starts anew.
  std::vector<code> take();

 private:
  arena* to_;
  char* start_ = nullptr;  // the current block
  char* pos_ = nullptr;    // its first byte in use
  char* end_ = nullptr;
  std::vector<code> done_;  // the full blocks, the last text first
};

// ---- program and builder ----
// A part of the text section: its lines (one code or several, in text
// order; the printer may turn several codes into text in parallel), the
// arena they were made in (null: the module's own) and the naming of its
// generated labels.
struct text_part {
  std::shared_ptr<arena> owner;
  std::vector<code> lines;
  numbering names;
};

struct asm_program {
  std::vector<text_part> text;  // printed in order
  code data;                    // in the module's arena; its generated labels named by their own numbers
};

class builder {
 public:
  builder() { strings_.reserve(17); }
  void emit_text(code c) { text_ += std::move(c); }
  void emit_data(code c) { data_ += std::move(c); }
  // The label of `text` in the data section, registering it on first use.
  label_t string_const(std::string_view text);
  // The program as built so far; the builder is left empty.
  asm_program to_program();

 private:
  code text_;
  code data_;
  std::unordered_map<std::string, label_t> strings_;
};

// ---- printing ----
// Codes of the module's arena, generated labels numbered from 0.
void print_asm(std::FILE* out, const code& c);
// ".text", the text lines, ".data", the data lines.
void print_program(std::FILE* out, const asm_program& p);
// The same straight to a file descriptor, with large writes (and, for a
// large program, parts turned into text on worker threads); false with
// `err` set to errno when a write fails.
bool write_program(int fd, const asm_program& p, int& err);

// The destination of the text: a file descriptor written at known offsets
// of the text. When it is a regular file already as large as a part of the
// text (a .s compiled over again, say), that part is written through a
// shared mapping of the file: worker threads copy their chunks into it at
// once, while writes to the descriptor are taken one at a time by the
// kernel. Past the end of the file, and for anything else, the text goes
// through pwrite (or write, for a descriptor without offsets).
//
// A page of the mapping can fail when it is first written (a read error
// of the old page, or the file cut short meanwhile by another process):
// the fault is caught on the copying thread, and the chunk written again
// with pwrite, which reports the error. While a file is mapped, SIGBUS has
// a handler of the printer's (one text_out maps at a time).
class text_out {
 public:
  explicit text_out(int fd);
  text_out(const text_out&) = delete;
  text_out& operator=(const text_out&) = delete;
  ~text_out();
  // Whether the text's bytes [at, at + n) go through the mapping (and may
  // then be written by several threads at once).
  bool mapped(size_t at, size_t n) const { return map_ && at + n <= map_len_; }
  // Writes the text's bytes [at, at + n), each byte once; 0 or the errno of
  // the failure.
  int put(size_t at, const char* p, size_t n);
  // Unmaps the mapping below text offset `upto` (whose bytes are all
  // written); not to be called by two threads at once.
  void release(size_t upto);
  // Leaves the descriptor's offset at the end of the `total` bytes of text,
  // as writes would.
  int finish(size_t total);

 private:
  int fd_;
  bool positioned_ = false;
  off_t base_ = 0;
  char* map_ = nullptr;
  size_t map_len_ = 0;
  size_t released_ = 0;  // the start of what is still mapped
};

std::string to_string(const code& c);
std::string to_string(const asm_program& p);

// Frees every line made so far. Every existing code becomes invalid; for
// long-running callers (tests, fuzzers) between whole translations.
void release_all();
// The number of segments made since the last release (for measurements).
size_t segment_count();
// The bytes of encoded lines in the calling thread's arena.
size_t encoded_bytes();

}  // namespace Mips
