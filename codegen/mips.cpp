#include "mips.hpp"

#include "../frontend/blocks.hpp"

#include <setjmp.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>

#include "../frontend/workers.hpp"

namespace Mips {

namespace {

// A byte range of the arena (whole encoded lines) and the index of the next
// segment of its chain.
struct segment {
  const char* p;
  uint32_t len;
  uint32_t next;
};

constexpr size_t block_size = size_t(1) << 20;
constexpr uint32_t seg_chunk_bits = 16;
constexpr uint32_t seg_chunk = uint32_t(1) << seg_chunk_bits;

// The module's store: arena blocks that never move, and the segment pool in
// fixed-size chunks (no reallocation copies, so peak memory stays close to
// the encoding's size).
struct store {
  std::vector<Blocks::block> blocks;
  size_t total = 0;  // bytes in blocks
  size_t used = 0;   // bytes of encoded lines
  char* cur = nullptr;
  size_t room = 0;
  std::vector<std::unique_ptr<segment[]>> segs;
  uint32_t nsegs = 0;

  segment& seg(uint32_t i) { return segs[i >> seg_chunk_bits][i & (seg_chunk - 1)]; }

  // Room for at least n bytes at `cur`.
  char* reserve(size_t n) {
    if (n > room) [[unlikely]]
      new_block(n);
    return cur;
  }

  [[gnu::noinline]] void new_block(size_t n) {
    size_t sz = Blocks::next_size(total, n, block_size / 4, 32 * block_size);
    blocks.push_back(Blocks::make_block(sz));
    total += sz;
    cur = static_cast<char*>(blocks.back().get());
    room = sz;
  }

  // A block of n bytes of its own, outside the run of lines made at `cur`.
  char* side_block(size_t n) {
    blocks.push_back(Blocks::make_block(n));
    total += n;
    return static_cast<char*>(blocks.back().get());
  }

  // Forgets every line, keeping the last block and the segment chunks for
  // the next ones.
  void recycle() {
    if (blocks.size() > 1) {
      Blocks::block last = std::move(blocks.back());
      blocks.clear();
      blocks.push_back(std::move(last));
    }
    total = blocks.empty() ? 0 : blocks.back().get_deleter().n;
    cur = blocks.empty() ? nullptr : static_cast<char*>(blocks.back().get());
    room = total;
    used = 0;
    nsegs = 0;
  }

  uint32_t new_seg(const char* p, size_t len) {
    if ((nsegs & (seg_chunk - 1)) == 0 && (nsegs >> seg_chunk_bits) == segs.size()) [[unlikely]]
      new_chunk();
    uint32_t i = nsegs++;
    seg(i) = segment{p, uint32_t(len), code::none};
    return i;
  }

  [[gnu::noinline]] void new_chunk() { segs.emplace_back(new segment[seg_chunk]); }
};

// Constant-initialised, so reaching it costs no guard.
store the_store;

// The calling thread's store (see arena_scope).
thread_local store* current_store = &the_store;

store& st() { return *current_store; }

// ---- the line encoding ----
// The arena holds lines encoded, not as text: a line is its layout's number
// (one byte) followed by its operands: a register is its number (one byte),
// a string its length (LEB128) and its bytes, an integer LEB128 of its
// zigzag form, a list its length and its elements. A typical instruction
// takes four bytes instead of about twenty.

// The operands of a layout, in order (R register, S string, I integer).
// Shapes from S on have a string or a list. PUSH and POP are the two lines
// of a push or a pop of one register.
enum class shape : uint8_t { R, RR, RRR, RI, RRI, MEM, NONE, PUSH, POP, S, RS, RRS, LABEL, WORD, BYTE, BYTE0 };

// A layout: the text before the operands (padded, so it is copied whole)
// and the operands' shape.
struct layout {
  char prefix[16];
  uint8_t len;
  shape sh;
};

enum lay : uint8_t {
  L_li, L_la, L_move, L_add, L_addi, L_sub, L_mul, L_div, L_mflo, L_mfhi, L_slt, L_and, L_or, L_seq, L_sne,
  L_andi, L_srl, L_j, L_jal, L_jr, L_jalr, L_b, L_beqz, L_bnez, L_bltz, L_bge, L_label, L_comment, L_lw,
  L_sw, L_lbu, L_sb, L_syscall, L_word, L_asciiz, L_byte, L_byte0, L_text, L_push, L_pop,
};

constexpr layout lo(const char* p, shape sh) {
  layout l{{}, 0, sh};
  while (p[l.len]) {
    l.prefix[l.len] = p[l.len];
    l.len++;
  }
  return l;
}

constexpr layout layouts[] = {
    lo("  li   ", shape::RI),    lo("  la   ", shape::RS),    lo("  move ", shape::RR),     lo("  add  ", shape::RRR),
    lo("  addi ", shape::RRI),   lo("  sub  ", shape::RRR),   lo("  mul  ", shape::RRR),    lo("  div  ", shape::RR),
    lo("  mflo ", shape::R),     lo("  mfhi ", shape::R),     lo("  slt  ", shape::RRR),    lo("  and  ", shape::RRR),
    lo("  or   ", shape::RRR),   lo("  seq  ", shape::RRR),   lo("  sne  ", shape::RRR),    lo("  andi ", shape::RRI),
    lo("  srl  ", shape::RRI),   lo("  j    ", shape::S),     lo("  jal  ", shape::S),      lo("  jr   ", shape::R),
    lo("  jalr  ", shape::R),    lo("  b    ", shape::S),     lo("  beqz ", shape::RS),     lo("  bnez ", shape::RS),
    lo("  bltz ", shape::RS),    lo("  bge  ", shape::RRS),   lo("", shape::LABEL),         lo("  # ", shape::S),
    lo("  lw   ", shape::MEM),   lo("  sw   ", shape::MEM),   lo("  lbu  ", shape::MEM),    lo("  sb   ", shape::MEM),
    lo("  syscall", shape::NONE), lo("  .word ", shape::WORD), lo("  .asciiz ", shape::S), lo("  .byte ", shape::BYTE),
    lo("  .byte ", shape::BYTE0), lo("", shape::S),          lo("", shape::PUSH),          lo("", shape::POP),
};
static_assert(sizeof layouts / sizeof layouts[0] == L_pop + 1);

// Register names, padded so that they are copied whole.
struct reg_name {
  char text[8];
  uint8_t len;
};
constexpr reg_name reg_names[] = {{"$t0", 3}, {"$t1", 3}, {"$t2", 3}, {"$t3", 3}, {"$a0", 3},
                                  {"$v0", 3}, {"$sp", 3}, {"$fp", 3}, {"$ra", 3}, {"$zero", 5}};

// Writes one encoded line straight into the arena; `finish` makes the
// one-range code. `bound` is an upper bound of the operands' encoded size.
class line_writer {
 public:
  line_writer(lay l, size_t bound) : s_(st()), start_(s_.reserve(bound + 1)), p_(start_) { *p_++ = char(l); }
  line_writer& r(reg x) {
    *p_++ = char(x.num);
    return *this;
  }
  // A string operand: a header (its length times two), then its bytes.
  line_writer& str(std::string_view s) {
    uint_(uint64_t(s.size()) << 1);
    std::memcpy(p_, s.data(), s.size());
    p_ += s.size();
    return *this;
  }
  // The string operand `"` escape(s) `"`.
  line_writer& quoted(std::string_view s) {
    size_t n = s.size() + 2;
    for (char c : s) n += c == '"' || c == '\n' || c == '\t';
    uint_(uint64_t(n) << 1);
    *p_++ = '"';
    for (char c : s) {
      if (c == '"' || c == '\n' || c == '\t') {
        *p_++ = '\\';
        *p_++ = c == '"' ? '"' : c == '\n' ? 'n' : 't';
      } else {
        *p_++ = c;
      }
    }
    *p_++ = '"';
    return *this;
  }
  // A generated label in place of a string: a header with its low bit set,
  // its kind above it and its number above that.
  line_writer& lab(glabel l) { return uint_((uint64_t(l.n) << 2) | (uint64_t(l.kind) << 1) | 1); }
  line_writer& int_(int64_t n) { return uint_((uint64_t(n) << 1) ^ uint64_t(n >> 63)); }
  line_writer& uint_(uint64_t u) {
    while (u >= 0x80) {
      *p_++ = char(u | 0x80);
      u >>= 7;
    }
    *p_++ = char(u);
    return *this;
  }
  code finish() {
    size_t len = size_t(p_ - start_);
    s_.cur += len;
    s_.room -= len;
    s_.used += len;
    return make(start_, len);
  }
  static code make(const char* p, size_t len);

 private:
  store& s_;
  char* start_;
  char* p_;
};

// Bounds of encoded operands.
constexpr size_t int_room = 10;
constexpr size_t regs_room = 3;

code line_s(lay l, std::string_view a) { return line_writer(l, int_room + a.size()).str(a).finish(); }
code line_r(lay l, reg a) { return line_writer(l, regs_room).r(a).finish(); }
code line_rr(lay l, reg a, reg b) { return line_writer(l, regs_room).r(a).r(b).finish(); }
code line_rs(lay l, reg a, std::string_view b) {
  return line_writer(l, regs_room + int_room + b.size()).r(a).str(b).finish();
}
code line_rrr(lay l, reg a, reg b, reg c) { return line_writer(l, regs_room).r(a).r(b).r(c).finish(); }
code line_rrs(lay l, reg a, reg b, std::string_view c) {
  return line_writer(l, regs_room + int_room + c.size()).r(a).r(b).str(c).finish();
}
code line_g(lay l, glabel a) { return line_writer(l, int_room).lab(a).finish(); }
code line_rg(lay l, reg a, glabel b) { return line_writer(l, regs_room + int_room).r(a).lab(b).finish(); }
code line_ri(lay l, reg a, int64_t n) { return line_writer(l, regs_room + int_room).r(a).int_(n).finish(); }
code line_rri(lay l, reg a, reg b, int64_t n) {
  return line_writer(l, regs_room + int_room).r(a).r(b).int_(n).finish();
}
code line_mem(lay l, reg a, int64_t off, reg base) {
  return line_writer(l, regs_room + int_room).r(a).int_(off).r(base).finish();
}

// ---- printing the encoding ----

// Where decoded text goes: a buffer flushed to a file, a descriptor or a
// string, or a buffer that grows to hold the whole text (`memory`).
// `room(n)` gives n contiguous bytes, `commit(p)` ends the bytes written up
// to p.
class sink {
 public:
  static constexpr size_t line_room = 128;  // a line without long texts
  struct memory {};
  explicit sink(std::FILE* f) : file_(f) {}
  explicit sink(std::string* s) : str_(s) {}
  explicit sink(int fd) : fd_(fd) {}
  // A memory sink starts with room for `first` bytes.
  explicit sink(memory, size_t first = first_cap) : grow_(true), first_(first) {}
  sink(const sink&) = delete;
  sink& operator=(const sink&) = delete;
  ~sink() {
    if (!grow_) flush();
  }
  char* room(size_t n) {
    if (cap_ - used_ < n) [[unlikely]]
      make_room(n);
    return buf_.get() + used_;
  }
  void commit(char* p) { used_ = size_t(p - buf_.get()); }
  // The end of the buffer.
  char* limit() { return buf_.get() + cap_; }
  void put(const char* p, size_t n) {
    if (n > cap_ / 2 && !grow_) {
      flush();
      write(p, n);
      return;
    }
    char* d = room(n);
    std::memcpy(d, p, n);
    commit(d + n);
  }
  // Writes what the buffer holds.
  void flush() {
    write(buf_.get(), used_);
    used_ = 0;
  }
  // 0, or the errno of the first failed write to the descriptor (the later
  // ones are skipped).
  int error() const { return err_; }
  // A memory sink's text; `clear` empties it, keeping the buffer.
  std::string_view text() const { return {buf_.get(), used_}; }
  void clear() { used_ = 0; }

  // Writes n bytes to the descriptor fd, at its offset `at` (pwrite) or,
  // when `at` is negative, at its current position; returns 0 or the errno
  // of the failure.
  static int write_fd(int fd, const char* p, size_t n, off_t at = -1) {
    while (n > 0) {
      ssize_t k = at < 0 ? ::write(fd, p, n) : ::pwrite(fd, p, n, at);
      if (k == 0) return EIO;
      if (k < 0) {
        if (errno != EINTR) return errno;
        continue;
      }
      p += k;
      n -= size_t(k);
      if (at >= 0) at += off_t(k);
    }
    return 0;
  }

 private:
  static constexpr size_t first_cap = size_t(1) << 20;

  [[gnu::noinline]] void make_room(size_t n) {
    if (!buf_) {
      cap_ = std::max(first_, n);
      buf_.reset(new char[cap_]);
      return;
    }
    if (!grow_) {
      flush();
      if (cap_ >= n) return;
    }
    size_t cap = std::max(cap_ * 2, used_ + n);
    std::unique_ptr<char[]> bigger(new char[cap]);
    std::memcpy(bigger.get(), buf_.get(), used_);
    buf_ = std::move(bigger);
    cap_ = cap;
  }
  void write(const char* p, size_t n) {
    if (n == 0) return;
    if (fd_ >= 0) {
      if (err_ == 0) err_ = write_fd(fd_, p, n);
    } else if (file_) {
      std::fwrite(p, 1, n, file_);
    } else if (str_) {
      str_->append(p, n);
    }
  }
  int fd_ = -1;
  int err_ = 0;
  bool grow_ = false;
  size_t first_ = first_cap;
  std::FILE* file_ = nullptr;
  std::string* str_ = nullptr;
  std::unique_ptr<char[]> buf_;
  size_t cap_ = 0;
  size_t used_ = 0;
};

// Reads the encoding of one range and writes its text. The position in the
// encoding and in the sink's room are kept in locals across a whole range.
class decoder {
 public:
  decoder(const char* p, size_t n, sink& out, const numbering* names)
      : p_(reinterpret_cast<const unsigned char*>(p)), end_(p_ + n), out_(out), names_(names) {}

  void run() {
    const unsigned char* p = p_;
    char* w = out_.room(sink::line_room);
    char* limit = out_.limit();
    while (p < end_) {
      if (size_t(limit - w) < sink::line_room) {
        out_.commit(w);
        w = out_.room(sink::line_room);
        limit = out_.limit();
      }
      const layout& l = layouts[*p++];
      if (l.sh >= shape::S) {
        // strings and lists may leave the room: the slow path
        p_ = p;
        w = line_slow(l, w);
        p = p_;
        limit = out_.limit();
        continue;
      }
      std::memcpy(w, l.prefix, sizeof l.prefix);
      w += l.len;
      switch (l.sh) {
        case shape::R:
          w = r(p, w);
          break;
        case shape::RR:
          w = r(p, comma(r(p, w)));
          break;
        case shape::RRR:
          w = r(p, comma(r(p, comma(r(p, w)))));
          break;
        case shape::RI:
          w = i(p, comma(r(p, w)));
          break;
        case shape::RRI:
          w = i(p, comma(r(p, comma(r(p, w)))));
          break;
        case shape::MEM:
          w = i(p, comma(r(p, w)));
          *w++ = '(';
          w = r(p, w);
          *w++ = ')';
          break;
        case shape::NONE:
          break;
        case shape::PUSH:
          w = put(w, "  addi $sp, $sp, -4\n  sw   ");
          w = put(r(p, w), ", 0($sp)");
          break;
        case shape::POP:
          w = put(w, "  lw   ");
          w = put(r(p, w), ", 0($sp)\n  addi $sp, $sp, 4");
          break;
        default:
          break;
      }
      *w++ = '\n';
    }
    out_.commit(w);
  }

 private:
  static uint64_t uint_(const unsigned char*& p) {
    uint64_t u = *p++;
    if (u < 0x80) return u;
    u &= 0x7f;
    for (int shift = 7;; shift += 7) {
      unsigned char c = *p++;
      u |= uint64_t(c & 0x7f) << shift;
      if (c < 0x80) return u;
    }
  }
  static int64_t int_(const unsigned char*& p) {
    uint64_t z = uint_(p);
    return int64_t(z >> 1) ^ -int64_t(z & 1);
  }

  // Frame offsets and steps are small: those of up to three digits are
  // written by hand.
  static char* decimal(char* w, int64_t n) {
    uint64_t u = n < 0 ? 0 - uint64_t(n) : uint64_t(n);
    if (u >= 1000) return std::to_chars(w, w + 24, n).ptr;
    if (n < 0) *w++ = '-';
    if (u >= 100) *w++ = char('0' + u / 100);
    if (u >= 10) *w++ = char('0' + u / 10 % 10);
    *w++ = char('0' + u % 10);
    return w;
  }

  static char* r(const unsigned char*& p, char* w) {
    const reg_name& n = reg_names[*p++];
    std::memcpy(w, n.text, 8);
    return w + n.len;
  }
  template <size_t N>
  static char* put(char* w, const char (&text)[N]) {
    std::memcpy(w, text, N - 1);
    return w + N - 1;
  }
  static char* comma(char* w) {
    std::memcpy(w, ", ", 2);
    return w + 2;
  }
  static char* i(const unsigned char*& p, char* w) { return decimal(w, int_(p)); }

  // A string operand; a long one goes to the sink directly, after which the
  // line continues in fresh room.
  char* str(char* w) {
    uint64_t h = uint_(p_);
    if (h & 1) return glabel_text(w, h >> 2, (h >> 1) & 1);
    size_t len = size_t(h >> 1);
    const char* t = reinterpret_cast<const char*>(p_);
    p_ += len;
    if (len <= 24) {
      std::memcpy(w, t, len);
      return w + len;
    }
    out_.commit(w);
    out_.put(t, len);
    return out_.room(sink::line_room);
  }

  // The name of generated label n of the given kind (see numbering).
  char* glabel_text(char* w, uint64_t n, uint64_t kind) {
    if (kind == glabel::jump) {
      w = put(w, "_label_");
      return std::to_chars(w, w + 24, n + (names_ ? names_->label_base : 0)).ptr;
    }
    w = put(w, "__str_");
    if (names_ && n < names_->strings.size()) n = names_->strings[n];
    return std::to_chars(w, w + 24, n).ptr;
  }

  // n list elements separated by ", ", each in fresh room.
  template <class F>
  char* list(char* w, size_t n, F element) {
    for (size_t k = 0; k < n; k++) {
      if (k > 0) w = comma(w);
      w = element(w);
      out_.commit(w);
      w = out_.room(sink::line_room);
    }
    return w;
  }
  char* bytes(char* w, bool final_zero) {
    size_t n = size_t(uint_(p_) >> 1);  // a string's header
    w = list(w, n, [this](char* d) { return decimal(d, *p_++); });
    if (final_zero) {
      if (n > 0) w = comma(w);
      *w++ = '0';
    }
    return w;
  }

  // A line with a string or a list, from p_; returns the end of its text.
  char* line_slow(const layout& l, char* w) {
    std::memcpy(w, l.prefix, sizeof l.prefix);
    w += l.len;
    switch (l.sh) {
      case shape::S:
        w = str(w);
        break;
      case shape::RS:
        w = comma(r(p_, w));
        w = str(w);
        break;
      case shape::RRS:
        w = comma(r(p_, comma(r(p_, w))));
        w = str(w);
        break;
      case shape::LABEL:
        w = str(w);
        *w++ = ':';
        break;
      case shape::WORD:
        w = list(w, size_t(uint_(p_)), [this](char* d) { return i(p_, d); });
        break;
      case shape::BYTE:
      case shape::BYTE0:
        w = bytes(w, l.sh == shape::BYTE0);
        break;
      default:
        break;
    }
    *w++ = '\n';
    return w;
  }

  const unsigned char* p_;
  const unsigned char* end_;
  sink& out_;
  const numbering* names_;
};

uint64_t string_counter = 0;

}  // namespace

// Builds codes from arena ranges and walks them; the only way in to
// code's fields.
struct code_access {
  static code range(const char* p, size_t len) {
    code c;
    c.open_p_ = p;
    c.open_len_ = uint32_t(len);
    return c;
  }
  // Calls `f(ptr, len)` for every range of `c`, in order, with a loop.
  template <class F>
  static void each(const code& c, F f) {
    store& s = st();
    for (uint32_t i = c.head_; i != code::none;) {
      const segment& g = s.seg(i);
      f(g.p, size_t(g.len));
      i = g.next;
    }
    if (c.open_len_) f(c.open_p_, size_t(c.open_len_));
  }
  static uint32_t head(const code& c) { return c.head_; }
  // Moves the trailing range (not empty) of c into the segment pool of s.
  static void flush(code& c, store& s) {
    uint32_t i = s.new_seg(c.open_p_, c.open_len_);
    if (c.head_ == code::none)
      c.head_ = i;
    else
      s.seg(c.tail_).next = i;
    c.tail_ = i;
    c.open_p_ = nullptr;
    c.open_len_ = 0;
  }
  static std::pair<const char*, size_t> open_range(const code& c) { return {c.open_p_, c.open_len_}; }
  // The same as each with `f(ptr, len, segment)`, the segment's index or none for
  // the trailing range.
  template <class F>
  static void each_indexed(const code& c, F f) {
    store& s = st();
    for (uint32_t i = c.head_; i != code::none;) {
      const segment& g = s.seg(i);
      f(g.p, size_t(g.len), i);
      i = g.next;
    }
    if (c.open_len_) f(c.open_p_, size_t(c.open_len_), code::none);
  }
};

code line_writer::make(const char* p, size_t len) { return code_access::range(p, len); }

// Moves the trailing range of c into the segment pool of s, at the end of
// c's chain.
inline void flush_open_in(code& c, store& s) { code_access::flush(c, s); }

void code::flush_open() {
  if (open_len_ != 0) flush_open_in(*this, st());
}

code& code::append(code& o) {
  if (o.empty()) return *this;
  if (empty()) {
    take(o);
    return *this;
  }
  store& s = st();
  if (o.head_ == none) {
    // `o` is one range: it extends ours when the two touch in the arena.
    if (open_len_ && open_p_ + open_len_ == o.open_p_) {
      open_len_ += o.open_len_;
    } else {
      if (open_len_) flush_open_in(*this, s);
      open_p_ = o.open_p_;
      open_len_ = o.open_len_;
    }
  } else {
    segment& h = s.seg(o.head_);
    if (open_len_ && open_p_ + open_len_ == h.p) {
      h.p = open_p_;
      h.len += open_len_;
      open_len_ = 0;
      open_p_ = nullptr;
    } else if (open_len_) {
      flush_open_in(*this, s);
    }
    if (head_ == none)
      head_ = o.head_;
    else
      s.seg(tail_).next = o.head_;
    tail_ = o.tail_;
    open_p_ = o.open_p_;
    open_len_ = o.open_len_;
  }
  o.reset();
  return *this;
}

code line_of(std::string_view text) { return line_s(L_text, text); }

code li(reg r, int64_t n) { return line_ri(L_li, r, n); }
code la(reg r, std::string_view l) { return line_rs(L_la, r, l); }
code move(reg d, reg s) { return line_rr(L_move, d, s); }
code add(reg d, reg s1, reg s2) { return line_rrr(L_add, d, s1, s2); }
code addi(reg d, reg s, int64_t n) { return line_rri(L_addi, d, s, n); }
code sub(reg d, reg s1, reg s2) { return line_rrr(L_sub, d, s1, s2); }
code mul(reg d, reg s1, reg s2) { return line_rrr(L_mul, d, s1, s2); }
code div_(reg s1, reg s2) { return line_rr(L_div, s1, s2); }
code mflo(reg d) { return line_r(L_mflo, d); }
code mfhi(reg d) { return line_r(L_mfhi, d); }
code slt(reg d, reg s1, reg s2) { return line_rrr(L_slt, d, s1, s2); }
code and_(reg d, reg s1, reg s2) { return line_rrr(L_and, d, s1, s2); }
code or_(reg d, reg s1, reg s2) { return line_rrr(L_or, d, s1, s2); }
code seq(reg d, reg s1, reg s2) { return line_rrr(L_seq, d, s1, s2); }
code sne(reg d, reg s1, reg s2) { return line_rrr(L_sne, d, s1, s2); }
code andi(reg d, reg s, int64_t n) { return line_rri(L_andi, d, s, n); }
code srl(reg d, reg s, int64_t n) { return line_rri(L_srl, d, s, n); }
code j(std::string_view l) { return line_s(L_j, l); }
code jal(std::string_view l) { return line_s(L_jal, l); }
code jr(reg r) { return line_r(L_jr, r); }
code jalr(reg r) { return line_r(L_jalr, r); }
code b(std::string_view l) { return line_s(L_b, l); }
code beqz(reg r, std::string_view l) { return line_rs(L_beqz, r, l); }
code bnez(reg r, std::string_view l) { return line_rs(L_bnez, r, l); }
code bltz(reg r, std::string_view l) { return line_rs(L_bltz, r, l); }
code bge(reg r1, reg r2, std::string_view l) { return line_rrs(L_bge, r1, r2, l); }
code label(std::string_view l) { return line_s(L_label, l); }
code la(reg r, glabel l) { return line_rg(L_la, r, l); }
code b(glabel l) { return line_g(L_b, l); }
code beqz(reg r, glabel l) { return line_rg(L_beqz, r, l); }
code bnez(reg r, glabel l) { return line_rg(L_bnez, r, l); }
code label(glabel l) { return line_g(L_label, l); }
code comment(std::string_view text) { return line_s(L_comment, text); }
code lw(reg r, int64_t off, reg base) { return line_mem(L_lw, r, off, base); }
code sw(reg r, int64_t off, reg base) { return line_mem(L_sw, r, off, base); }
code lbu(reg r, int64_t off, reg base) { return line_mem(L_lbu, r, off, base); }
code sb(reg r, int64_t off, reg base) { return line_mem(L_sb, r, off, base); }
code syscall() { return line_writer(L_syscall, 0).finish(); }

code dword(const std::vector<int64_t>& ns) {
  line_writer w(L_word, int_room * (1 + ns.size()));
  w.uint_(ns.size());
  for (int64_t n : ns) w.int_(n);
  return w.finish();
}

code asciiz(std::string_view text) { return line_s(L_asciiz, text); }

code dbyte(std::string_view bytes, bool final_zero) {
  line_writer w(final_zero ? L_byte0 : L_byte, int_room + bytes.size());
  return w.str(bytes).finish();
}

code push(reg r) { return line_r(L_push, r); }
code pop(reg r) { return line_r(L_pop, r); }

std::string escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '"')
      out += "\\\"";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out;
}

bool asciiz_safe(std::string_view text) {
  for (unsigned char c : text)
    if (!((c >= 0x20 && c < 0x7f && c != '\\') || c == '\n' || c == '\t')) return false;
  return true;
}

label_t new_label(std::string_view prefix) {
  std::string l = "__";
  l += prefix;
  l += '_';
  l += std::to_string(next_string_number());
  return l;
}

uint64_t next_string_number() { return string_counter++; }

code string_data(std::string_view text) {
  if (asciiz_safe(text)) return line_writer(L_asciiz, int_room + 2 * text.size() + 2).quoted(text).finish();
  code c;
  constexpr size_t per_line = 16;
  size_t i = 0;
  while (text.size() - i >= per_line) {
    c += dbyte(text.substr(i, per_line), false);
    i += per_line;
  }
  c += dbyte(text.substr(i), true);
  return c;
}

label_t builder::string_const(std::string_view text) {
  std::string key(text);
  auto it = strings_.find(key);
  if (it != strings_.end()) return it->second;
  label_t l = new_label("str");
  emit_data(label(l) << string_data(text));
  strings_.emplace(std::move(key), l);
  return l;
}

asm_program builder::to_program() {
  asm_program p;
  p.text.emplace_back();
  p.text.back().lines.push_back(std::move(text_));
  p.data = std::move(data_);
  return p;
}

class arena {
 public:
  store s;
};

std::shared_ptr<arena> new_arena() { return std::make_shared<arena>(); }

void recycle() { st().recycle(); }

void reverse_text::put_front(const code& c) {
  size_t n = 0;
  code_access::each(c, [&n](const char*, size_t len) { n += len; });
  if (n == 0) return;
  store& to = to_ ? to_->s : the_store;
  if (n > size_t(pos_ - start_)) {
    if (pos_ != end_) done_.push_back(code_access::range(pos_, size_t(end_ - pos_)));
    size_t size = std::max(n, block);
    start_ = to.side_block(size);
    pos_ = end_ = start_ + size;
  }
  pos_ -= n;
  char* w = pos_;
  code_access::each(c, [&w](const char* p, size_t len) {
    std::memcpy(w, p, len);
    w += len;
  });
  to.used += n;
}

std::vector<code> reverse_text::take() {
  if (pos_ != end_) done_.push_back(code_access::range(pos_, size_t(end_ - pos_)));
  start_ = pos_ = end_ = nullptr;
  std::vector<code> out = std::move(done_);
  done_.clear();
  std::reverse(out.begin(), out.end());
  return out;
}

arena_scope::arena_scope(arena* a) : prev_(current_store) { current_store = a ? &a->s : &the_store; }
arena_scope::~arena_scope() { current_store = static_cast<store*>(prev_); }

namespace {

// The text of every range of `c` (of the calling thread's arena), in order.
void decode(sink& s, const code& c, const numbering* names) {
  code_access::each(c, [&](const char* p, size_t n) { decoder(p, n, s, names).run(); });
}

void decode(sink& s, const text_part& t) {
  arena_scope in(t.owner.get());
  for (const code& c : t.lines) decode(s, c, &t.names);
}

void print_all(sink& s, const asm_program& p) {
  s.put(".text\n", 6);
  for (const text_part& t : p.text) decode(s, t);
  s.put(".data\n", 6);
  decode(s, p.data, nullptr);
}

}  // namespace

void print_asm(std::FILE* out, const code& c) {
  sink s(out);
  decode(s, c, nullptr);
}

void print_program(std::FILE* out, const asm_program& p) {
  sink s(out);
  print_all(s, p);
}

namespace {

// A run of consecutive ranges of one code: `count` segments of the store
// `st` from segment `first` on, then the range `open` (if any); `lead` is
// text written before it.
struct chunk {
  store* st;
  const numbering* names;
  uint32_t first;
  uint32_t count;
  const char* open_p;
  size_t open_len;
  const char* lead;
};

// Appends to `out` the chunks of c (of the calling thread's store), each of
// about `target` encoded bytes (whole ranges), or c whole for target 0.
void cut(const code& c, const numbering* names, size_t target, const char* lead, std::vector<chunk>& out) {
  if (target == 0) {
    auto [p, n] = code_access::open_range(c);
    out.push_back(chunk{&st(), names, code_access::head(c), UINT32_MAX, p, n, lead});
    return;
  }
  chunk cur{&st(), names, code::none, 0, nullptr, 0, lead};
  size_t acc = 0;
  code_access::each_indexed(c, [&](const char* p, size_t n, uint32_t seg) {
    if (acc >= target) {
      out.push_back(cur);
      cur = chunk{&st(), names, code::none, 0, nullptr, 0, nullptr};
      acc = 0;
    }
    acc += n;
    if (seg == code::none) {
      cur.open_p = p;
      cur.open_len = n;
    } else if (cur.count++ == 0) {
      cur.first = seg;
    }
  });
  if (acc > 0 || cur.lead) out.push_back(cur);
}

// The text of chunk k into s.
void decode_chunk(const chunk& k, sink& s) {
  if (k.lead) s.put(k.lead, std::strlen(k.lead));
  uint32_t i = k.first;
  for (uint32_t left = k.count; left > 0 && i != code::none; left--) {
    const segment& g = k.st->seg(i);
    decoder(g.p, g.len, s, k.names).run();
    i = g.next;
  }
  if (k.open_len) decoder(k.open_p, k.open_len, s, k.names).run();
}

// Encoded bytes per chunk at most (about five times as much text).
constexpr size_t max_chunk = reverse_text::block;

// The first room of a text buffer: the text of a chunk of `max_chunk`
// encoded bytes, about five times as much, most often fits.
constexpr size_t buffer_room = size_t(512) << 10;

// The mapped text given back at once, once written in order.
constexpr size_t release_window = size_t(8) << 20;

thread_local sigjmp_buf* volatile on_fault = nullptr;
struct sigaction bus_before = {};  // the handler in place before the mapping's

// A fault outside a guarded copy is none of ours: the handler before comes
// back, and the faulting instruction runs again under it.
void caught(int) {
  if (on_fault) siglongjmp(*on_fault, 1);
  ::sigaction(SIGBUS, &bus_before, nullptr);
}

// memcpy into a mapping (with text_out's handler in place); false if a page
// of it faulted.
bool copy_guarded(char* to, const char* from, size_t n) {
  sigjmp_buf here;
  if (sigsetjmp(here, 1) != 0) {
    on_fault = nullptr;
    return false;
  }
  // the fences keep the copy between the two stores, which the handler reads
  on_fault = &here;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  std::memcpy(to, from, n);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  on_fault = nullptr;
  return true;
}

}  // namespace

text_out::text_out(int fd) : fd_(fd) {
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return;
  off_t at = ::lseek(fd, 0, SEEK_CUR);
  if (at < 0) return;
  positioned_ = true;
  base_ = at;
  // only a file whose every block is allocated (no holes to fill, so no
  // new space is wanted), from offset 0
  size_t size = size_t(info.st_size);
  if (at != 0 || size == 0 || size_t(info.st_blocks) * 512 < size) return;
  struct sigaction act = {};
  act.sa_handler = caught;
  sigemptyset(&act.sa_mask);
  act.sa_flags = SA_NODEFER;
  if (::sigaction(SIGBUS, &act, &bus_before) != 0) return;
  void* m = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (m == MAP_FAILED) {
    ::sigaction(SIGBUS, &bus_before, nullptr);
    return;
  }
  map_ = static_cast<char*>(m);
  map_len_ = size;
}

text_out::~text_out() {
  if (!map_) return;
  if (map_len_ > released_) ::munmap(map_ + released_, map_len_ - released_);
  ::sigaction(SIGBUS, &bus_before, nullptr);
}

int text_out::put(size_t at, const char* p, size_t n) {
  if (mapped(at, n) && copy_guarded(map_ + at, p, n)) return 0;
  return sink::write_fd(fd_, p, n, positioned_ ? base_ + off_t(at) : -1);
}

void text_out::release(size_t upto) {
  static const size_t page = size_t(::sysconf(_SC_PAGESIZE));
  size_t to = std::min(upto, map_len_) / page * page;
  if (!map_ || to <= released_) return;
  ::munmap(map_ + released_, to - released_);
  released_ = to;
}

int text_out::finish(size_t total) {
  if (positioned_ && ::lseek(fd_, base_ + off_t(total), SEEK_SET) < 0) return errno;
  return 0;
}

namespace {

// The chunks turned into text by n worker threads, written in order. A
// worker takes a text buffer from a small pool, then the next chunk, and
// turns it into text; the worker that finishes the lowest chunk not yet
// placed gives it and every ready chunk after it their offsets in the text.
// A placed chunk that goes through the mapping is queued for copying, which
// any worker does before it takes a new chunk; any other is written there
// and then, in order. A buffer goes back to the pool once its text is out.
// A buffer is taken before a chunk, so every chunk taken has its buffer and
// the lowest chunk not yet placed is always being made or ready: nobody
// waits on a worker that cannot go on, and the workers need not all run at
// once. The pool bounds the text held at once (and keeps its memory warm). A
// chunk that fails is written as a failure (ENOMEM, and writing stops) and
// its worker passes the exception on.
int write_parallel(text_out& out, const std::vector<chunk>& c, unsigned n) {
  struct slot {
    sink* text = nullptr;
    bool ready = false;
    bool failed = false;
    bool out = false;  // its text is in the file
    size_t at = 0;     // its offset in the text and its length, once placed
    size_t len = 0;
  };
  size_t count = c.size();
  std::vector<slot> slots(count);
  size_t max_buffers = size_t(n) + 2;
  std::vector<std::unique_ptr<sink>> buffers;
  std::vector<sink*> spare;
  std::vector<size_t> copies;  // placed chunks waiting to be copied
  buffers.reserve(max_buffers);
  spare.reserve(max_buffers);
  copies.reserve(count);
  std::mutex m;
  std::condition_variable freed;
  size_t next = 0, placed = 0, end = 0;
  size_t finished = 0, released = 0;  // the chunks out in order, the text unmapped
  bool placing = false, releasing = false;
  int err = 0;  // the first failure
  // Marks slot w out; the mapping of the text out in order is given back
  // in windows, so that it never holds much more than the chunks in flight.
  auto out_done = [&](slot& w, std::unique_lock<std::mutex>& lock) {
    w.out = true;
    while (finished < placed && slots[finished].out) finished++;
    size_t upto = finished == 0 ? 0 : slots[finished - 1].at + slots[finished - 1].len;
    if (releasing || upto < released + release_window) return;
    releasing = true;
    lock.unlock();
    out.release(upto);
    lock.lock();
    released = upto;
    releasing = false;
  };
  Workers::run(n, [&](unsigned) {
    std::unique_lock lock(m);
    for (;;) {
      if (!copies.empty()) {
        slot& w = slots[copies.back()];
        copies.pop_back();
        lock.unlock();
        std::string_view text = w.text->text();
        int e = out.put(w.at, text.data(), text.size());
        lock.lock();
        if (e && !err) err = e;
        spare.push_back(w.text);
        freed.notify_all();
        out_done(w, lock);
        continue;
      }
      if (next >= count) return;
      if (spare.empty() && buffers.size() >= max_buffers) {
        freed.wait(lock);
        continue;
      }
      if (spare.empty()) {
        buffers.push_back(std::make_unique<sink>(sink::memory{}, buffer_room));
        spare.push_back(buffers.back().get());
      }
      sink* s = spare.back();
      spare.pop_back();
      size_t k = next++;
      if (next == count) freed.notify_all();  // the workers waiting for a buffer are done
      lock.unlock();
      std::exception_ptr failed;
      try {
        s->clear();
        decode_chunk(c[k], *s);
      } catch (...) {
        failed = std::current_exception();
      }
      lock.lock();
      slots[k].text = s;
      slots[k].ready = true;
      slots[k].failed = bool(failed);
      if (!placing) {
        placing = true;
        while (placed < count && slots[placed].ready) {
          slot& w = slots[placed++];
          std::string_view text = w.text->text();
          w.at = end;
          w.len = text.size();
          end += text.size();
          if (w.failed) {
            if (!err) err = ENOMEM;
          } else if (!err && !text.empty() && out.mapped(w.at, text.size())) {
            copies.push_back(size_t(&w - slots.data()));
            freed.notify_all();  // a waiting worker can copy it
            continue;
          } else if (!err && !text.empty()) {
            lock.unlock();
            int e = out.put(w.at, text.data(), text.size());
            lock.lock();
            if (e && !err) err = e;
          }
          spare.push_back(w.text);
          freed.notify_all();
          w.out = true;
        }
        placing = false;
      }
      if (failed) std::rethrow_exception(failed);
    }
  });
  if (!err) err = out.finish(end);
  return err;
}

}  // namespace

bool write_program(int fd, const asm_program& p, int& err) {
  size_t bytes = 0, codes = 1;
  for (const text_part& t : p.text) {
    arena_scope in(t.owner.get());
    if (t.owner || &t == &p.text.front()) bytes += encoded_bytes();
    codes += t.lines.size();
  }
  // The threads for the text, counted as for a source of about the same
  // size as the encoding.
  unsigned n = Workers::threads_for(bytes);
  if (n <= 1) {
    sink s(fd);
    print_all(s, p);
    s.flush();
    err = s.error();
    return err == 0;
  }
  // Few codes (a program translated on one thread) are cut into ranges.
  size_t target = codes < 4 * size_t(n) ? std::clamp<size_t>(bytes / (4 * size_t(n)), 1, max_chunk) : 0;
  std::vector<chunk> chunks;
  for (const text_part& t : p.text) {
    arena_scope in(t.owner.get());
    for (const code& c : t.lines) cut(c, &t.names, target, chunks.empty() ? ".text\n" : nullptr, chunks);
  }
  cut(p.data, nullptr, target, ".data\n", chunks);
  text_out out(fd);
  err = write_parallel(out, chunks, unsigned(std::min<size_t>(n, chunks.size())));
  return err == 0;
}

std::string to_string(const code& c) {
  std::string s;
  {
    sink out(&s);
    decode(out, c, nullptr);
  }
  return s;
}

std::string to_string(const asm_program& p) {
  std::string s;
  {
    sink out(&s);
    print_all(out, p);
  }
  return s;
}

size_t segment_count() { return st().nsegs; }

size_t encoded_bytes() { return st().used; }

void release_all() {
  store& s = st();
  s.blocks.clear();
  s.total = 0;
  s.used = 0;
  s.segs.clear();
  s.cur = nullptr;
  s.room = 0;
  s.nsegs = 0;
}

}  // namespace Mips
