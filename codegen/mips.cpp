#include "mips.hpp"

#include <charconv>
#include <cstring>
#include <memory>

namespace Mips {

namespace {

// A byte range of the arena (whole lines, newlines included) and the index
// of the next segment of its chain.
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
// the text's size).
struct store {
  std::vector<std::unique_ptr<char[]>> blocks;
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
    size_t sz = n > block_size ? n : block_size;
    blocks.emplace_back(new char[sz]);
    cur = blocks.back().get();
    room = sz;
  }

  uint32_t new_seg(const char* p, size_t len) {
    if ((nsegs & (seg_chunk - 1)) == 0) segs.emplace_back(new segment[seg_chunk]);
    uint32_t i = nsegs++;
    seg(i) = segment{p, uint32_t(len), code::none};
    return i;
  }
};

// Constant-initialised, so reaching it costs no guard.
store the_store;

store& st() { return the_store; }

// Formats one line straight into the arena; `finish` adds the newline and
// makes the one-segment code. The constructor reserves `bound` bytes beyond
// the line's own (every writer below stays within it).
class line_writer {
 public:
  explicit line_writer(size_t bound) : start_(st().reserve(bound + 1)), p_(start_) {}
  line_writer& put(std::string_view s) {
    std::memcpy(p_, s.data(), s.size());
    p_ += s.size();
    return *this;
  }
  // A register: almost always three characters ("$t0").
  line_writer& reg(std::string_view r) {
    if (r.size() == 3) {
      std::memcpy(p_, r.data(), 3);
      p_ += 3;
      return *this;
    }
    return put(r);
  }
  // The seven characters before the operands ("  lw   "): a literal of
  // eight bytes with its NUL, copied whole and overwritten afterwards.
  line_writer& prefix(const char (&pre)[8]) {
    std::memcpy(p_, pre, 8);
    p_ += 7;
    return *this;
  }
  line_writer& ch(char c) {
    *p_++ = c;
    return *this;
  }
  line_writer& comma() {
    std::memcpy(p_, ", ", 2);
    p_ += 2;
    return *this;
  }
  // Frame offsets and steps are small: those of up to three digits are
  // written by hand.
  line_writer& put(int64_t n) {
    uint64_t u = n < 0 ? 0 - uint64_t(n) : uint64_t(n);
    if (u >= 1000) {
      p_ = std::to_chars(p_, p_ + 24, n).ptr;
      return *this;
    }
    if (n < 0) *p_++ = '-';
    if (u >= 100) *p_++ = char('0' + u / 100);
    if (u >= 10) *p_++ = char('0' + u / 10 % 10);
    *p_++ = char('0' + u % 10);
    return *this;
  }
  code finish() {
    *p_++ = '\n';
    size_t len = size_t(p_ - start_);
    st().cur += len;
    st().room -= len;
    return make(start_, len);
  }
  static code make(const char* p, size_t len);

 private:
  char* start_;
  char* p_;
};

constexpr size_t int_room = 24;
// Room for a line of registers and one integer, prefix and commas included.
constexpr size_t reg_line_room = 7 + 3 * 5 + 6 + int_room + 2 + 8;

using prefix_t = const char (&)[8];

// "  op   a, b, c": the mnemonic padded to five characters, then the operands.
code op3(prefix_t op, reg a, reg b, std::string_view c) {
  line_writer w(reg_line_room + c.size());
  return w.prefix(op).reg(a).comma().reg(b).comma().reg(c).finish();
}

code op2(prefix_t op, reg a, std::string_view b) {
  line_writer w(reg_line_room + b.size());
  return w.prefix(op).reg(a).comma().reg(b).finish();
}

code op1(prefix_t op, std::string_view a) {
  line_writer w(reg_line_room + a.size());
  return w.prefix(op).reg(a).finish();
}

// "  op   r, n"
code op_ri(prefix_t op, reg r, int64_t n) {
  line_writer w(reg_line_room);
  return w.prefix(op).reg(r).comma().put(n).finish();
}

// "  op   d, s, n"
code op_rri(prefix_t op, reg d, reg s, int64_t n) {
  line_writer w(reg_line_room);
  return w.prefix(op).reg(d).comma().reg(s).comma().put(n).finish();
}

// "  op   r, off(base)"
code op_mem(prefix_t op, reg r, int64_t off, reg base) {
  line_writer w(reg_line_room);
  return w.prefix(op).reg(r).comma().put(off).ch('(').reg(base).ch(')').finish();
}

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
};

code line_writer::make(const char* p, size_t len) { return code_access::range(p, len); }

// Moves the trailing range into the segment pool, at the end of the chain.
void code::flush_open() {
  if (open_len_ == 0) return;
  store& s = st();
  uint32_t i = s.new_seg(open_p_, open_len_);
  if (head_ == none)
    head_ = i;
  else
    s.seg(tail_).next = i;
  tail_ = i;
  open_p_ = nullptr;
  open_len_ = 0;
}

code& code::append(code& o) {
  if (o.empty()) return *this;
  if (empty()) {
    take(o);
    return *this;
  }
  if (o.head_ == none) {
    // `o` is one range: it extends ours when the two touch in the arena.
    if (open_len_ && open_p_ + open_len_ == o.open_p_) {
      open_len_ += o.open_len_;
    } else {
      flush_open();
      open_p_ = o.open_p_;
      open_len_ = o.open_len_;
    }
  } else {
    segment& h = st().seg(o.head_);
    if (open_len_ && open_p_ + open_len_ == h.p) {
      h.p = open_p_;
      h.len += open_len_;
      open_len_ = 0;
      open_p_ = nullptr;
    } else {
      flush_open();
    }
    if (head_ == none)
      head_ = o.head_;
    else
      st().seg(tail_).next = o.head_;
    tail_ = o.tail_;
    open_p_ = o.open_p_;
    open_len_ = o.open_len_;
  }
  o.head_ = o.tail_ = none;
  o.open_p_ = nullptr;
  o.open_len_ = 0;
  return *this;
}

code line_of(std::string_view text) {
  line_writer w(text.size());
  return w.put(text).finish();
}

code li(reg r, int64_t n) { return op_ri("  li   ", r, n); }
code la(reg r, std::string_view l) { return op2("  la   ", r, l); }
code move(reg d, reg s) { return op2("  move ", d, s); }
code add(reg d, reg s1, reg s2) { return op3("  add  ", d, s1, s2); }
code addi(reg d, reg s, int64_t n) { return op_rri("  addi ", d, s, n); }
code sub(reg d, reg s1, reg s2) { return op3("  sub  ", d, s1, s2); }
code mul(reg d, reg s1, reg s2) { return op3("  mul  ", d, s1, s2); }
code div_(reg s1, reg s2) { return op2("  div  ", s1, s2); }
code mflo(reg d) { return op1("  mflo ", d); }
code mfhi(reg d) { return op1("  mfhi ", d); }
code slt(reg d, reg s1, reg s2) { return op3("  slt  ", d, s1, s2); }
code and_(reg d, reg s1, reg s2) { return op3("  and  ", d, s1, s2); }
code or_(reg d, reg s1, reg s2) { return op3("  or   ", d, s1, s2); }
code seq(reg d, reg s1, reg s2) { return op3("  seq  ", d, s1, s2); }
code sne(reg d, reg s1, reg s2) { return op3("  sne  ", d, s1, s2); }
code andi(reg d, reg s, int64_t n) { return op_rri("  andi ", d, s, n); }
code srl(reg d, reg s, int64_t n) { return op_rri("  srl  ", d, s, n); }
code j(std::string_view l) { return op1("  j    ", l); }
code jal(std::string_view l) { return op1("  jal  ", l); }
code jr(reg r) { return op1("  jr   ", r); }
code jalr(reg r) {
  line_writer w(9 + r.size());
  return w.put("  jalr  ").put(r).finish();
}
code b(std::string_view l) { return op1("  b    ", l); }
code beqz(reg r, std::string_view l) { return op2("  beqz ", r, l); }
code bnez(reg r, std::string_view l) { return op2("  bnez ", r, l); }
code bltz(reg r, std::string_view l) { return op2("  bltz ", r, l); }
code bge(reg r1, reg r2, std::string_view l) { return op3("  bge  ", r1, r2, l); }
code label(std::string_view l) {
  line_writer w(l.size() + 1);
  return w.put(l).put(":").finish();
}
code comment(std::string_view text) {
  line_writer w(text.size() + 4);
  return w.put("  # ").put(text).finish();
}
code lw(reg r, int64_t off, reg base) { return op_mem("  lw   ", r, off, base); }
code sw(reg r, int64_t off, reg base) { return op_mem("  sw   ", r, off, base); }
code lbu(reg r, int64_t off, reg base) { return op_mem("  lbu  ", r, off, base); }
code sb(reg r, int64_t off, reg base) { return op_mem("  sb   ", r, off, base); }
code syscall() { return line_of("  syscall"); }

code dword(const std::vector<int64_t>& ns) {
  line_writer w(8 + ns.size() * (int_room + 2));
  w.put("  .word ");
  for (size_t i = 0; i < ns.size(); i++) {
    if (i > 0) w.put(", ");
    w.put(ns[i]);
  }
  return w.finish();
}

code asciiz(std::string_view text) {
  line_writer w(10 + text.size());
  return w.put("  .asciiz ").put(text).finish();
}

code dbyte(std::string_view bytes, bool final_zero) {
  line_writer w(8 + (bytes.size() + 1) * 5);
  w.put("  .byte ");
  bool first = true;
  for (unsigned char c : bytes) {
    if (!first) w.put(", ");
    w.put(int64_t(c));
    first = false;
  }
  if (final_zero) w.put(first ? "0" : ", 0");
  return w.finish();
}

code push(reg r) { return addi(sp, sp, -4) << sw(r, 0, sp); }
code pop(reg r) { return lw(r, 0, sp) << addi(sp, sp, 4); }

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
  l += std::to_string(string_counter++);
  return l;
}

namespace {

// The data lines of one text: `.asciiz` when SPIM prints it exactly,
// otherwise `.byte` lines of at most 16 values, the last ending with 0.
code string_data(std::string_view text) {
  if (asciiz_safe(text)) {
    std::string e = "\"" + escape(text) + "\"";
    return asciiz(e);
  }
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

}  // namespace

label_t builder::string_const(std::string_view text) {
  std::string key(text);
  auto it = strings_.find(key);
  if (it != strings_.end()) return it->second;
  label_t l = new_label("str");
  emit_data(label(l) << string_data(text));
  strings_.emplace(std::move(key), l);
  return l;
}

asm_program builder::to_program() { return asm_program{std::move(text_), std::move(data_)}; }

// Gathers the segments into large writes.
void print_asm(std::FILE* out, const code& c) {
  constexpr size_t cap = size_t(1) << 20;
  std::unique_ptr<char[]> buf(new char[cap]);
  size_t used = 0;
  code_access::each(c, [&](const char* p, size_t n) {
    if (used + n > cap) {
      std::fwrite(buf.get(), 1, used, out);
      used = 0;
    }
    if (n > cap) {
      std::fwrite(p, 1, n, out);
      return;
    }
    std::memcpy(buf.get() + used, p, n);
    used += n;
  });
  std::fwrite(buf.get(), 1, used, out);
}

void print_program(std::FILE* out, const asm_program& p) {
  std::fputs(".text\n", out);
  print_asm(out, p.text);
  std::fputs(".data\n", out);
  print_asm(out, p.data);
}

std::string to_string(const code& c) {
  std::string s;
  code_access::each(c, [&s](const char* p, size_t n) { s.append(p, n); });
  return s;
}

std::string to_string(const asm_program& p) { return ".text\n" + to_string(p.text) + ".data\n" + to_string(p.data); }

size_t segment_count() { return st().nsegs; }

void release_all() {
  store& s = st();
  s.blocks.clear();
  s.segs.clear();
  s.cur = nullptr;
  s.room = 0;
  s.nsegs = 0;
}

}  // namespace Mips
