#include "mips.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "../support/big_block.hpp"

namespace Mips {

namespace {

// The module's text store: the characters of every line, in blocks that
// never move, and the segments of the codes' chains, in chunks that never
// move either (so that a million segments are added without copying any).
struct text_store {
  std::vector<Support::block> blocks;
  char* cur = nullptr;  // the free part of the last block
  size_t room = 0;
  size_t block = 0;  // the size of the last block
  std::vector<Support::block> chunks;
  segment* last_chunk = nullptr;  // the chunk being filled
  uint32_t segments = 0;          // the number of segments made
  static constexpr uint32_t chunk_bits = 16;  // 1 MB of segments per chunk

  // The segment of index i.
  segment& seg(uint32_t i) {
    return reinterpret_cast<segment*>(chunks[i >> chunk_bits].get())[i & ((1u << chunk_bits) - 1)];
  }
  // Adds a segment; returns its index.
  uint32_t add(const segment& s) {
    uint32_t in_chunk = segments & ((1u << chunk_bits) - 1);
    if (in_chunk == 0) {
      chunks.push_back(Support::alloc_block(sizeof(segment) << chunk_bits));
      last_chunk = reinterpret_cast<segment*>(chunks.back().get());
    }
    last_chunk[in_chunk] = s;
    return segments++;
  }

  // Room for n characters at cur.
  char* reserve(size_t n) {
    if (n > room) {
      // blocks double from 64 KB to 16 MB; a longer line gets its own; a
      // block another store gave back is taken first
      block = block == 0 ? size_t(64) << 10 : std::min(2 * block, size_t(16) << 20);
      blocks.push_back(Support::reuse_block(n, std::max(block, n)));
      cur = reinterpret_cast<char*>(blocks.back().get());
      room = Support::block_size(blocks.back());
    }
    return cur;
  }
  // The n characters written at cur, as a code.
  code commit(size_t n) {
    code c = code::range(cur, n);
    cur += n;
    room -= n;
    return c;
  }
};

text_store store;

uint64_t string_counter = 0;  // process-wide: the "__str_N" labels made
uint64_t lines_made = 0;      // process-wide: the instruction lines made

// The lengths of the registers' names.
struct reg_name_lengths {
  uint8_t of[std::size(reg_names)] = {};
  constexpr reg_name_lengths() {
    for (size_t k = 0; k < std::size(reg_names); k++) of[k] = uint8_t(std::char_traits<char>::length(reg_names[k]));
  }
};
constexpr reg_name_lengths name_lengths;

// "  li   ", "  move ", ...: every mnemonic field is 7 bytes.
using mnemonic = char[8];

// Writes one line into the store: a bound of its length first, then its
// pieces, then `done` makes the code.
class line {
 public:
  explicit line(size_t bound) : start_(store.reserve(bound)), p_(start_) {}
  line& put(std::string_view s) {
    std::memcpy(p_, s.data(), s.size());
    p_ += s.size();
    return *this;
  }
  // (the name's 8 bytes are copied whole: every line is reserved with room
  // to spare)
  line& put(reg r) {
    std::memcpy(p_, reg_names[r.id], 8);
    p_ += name_lengths.of[r.id];
    return *this;
  }
  // The mnemonic field: two blanks and the mnemonic padded to five.
  line& put(const mnemonic& op) {
    std::memcpy(p_, op, 7);
    p_ += 7;
    return *this;
  }
  line& put(int64_t n) {
    p_ = std::to_chars(p_, p_ + 24, n).ptr;
    return *this;
  }
  line& comma() { return put(", "); }
  code done() {
    *p_++ = '\n';
    lines_made++;
    return store.commit(size_t(p_ - start_));
  }

 private:
  char* start_;
  char* p_;
};

constexpr size_t short_bound = 64;  // an instruction without a label

code op_r(const mnemonic& op, reg a) { return line(short_bound).put(op).put(a).done(); }
code op_rr(const mnemonic& op, reg a, reg b) { return line(short_bound).put(op).put(a).comma().put(b).done(); }
code op_rrr(const mnemonic& op, reg a, reg b, reg c) {
  return line(short_bound).put(op).put(a).comma().put(b).comma().put(c).done();
}
code op_ri(const mnemonic& op, reg a, int64_t n) { return line(short_bound).put(op).put(a).comma().put(n).done(); }
code op_rri(const mnemonic& op, reg a, reg b, int64_t n) {
  return line(short_bound).put(op).put(a).comma().put(b).comma().put(n).done();
}
code op_l(const mnemonic& op, std::string_view l) { return line(short_bound + l.size()).put(op).put(l).done(); }
code op_rl(const mnemonic& op, reg a, std::string_view l) {
  return line(short_bound + l.size()).put(op).put(a).comma().put(l).done();
}
code op_mem(const mnemonic& op, reg r, int64_t off, reg base) {
  return line(short_bound).put(op).put(r).comma().put(off).put("(").put(base).put(")").done();
}

// "  .byte n1, n2, ...", ending with ", 0" (or "0" alone) when final_zero.
code byte_line(std::string_view bytes, bool final_zero) {
  line l(16 + 5 * bytes.size());
  l.put("  .byte ");
  for (size_t k = 0; k < bytes.size(); k++) {
    if (k > 0) l.comma();
    l.put(int64_t(static_cast<unsigned char>(bytes[k])));
  }
  if (final_zero) {
    if (!bytes.empty()) l.comma();
    l.put("0");
  }
  return l.done();
}

}  // namespace

const segment& segment_at(uint32_t i) { return store.seg(i); }

void code::close_open() {
  uint32_t i = store.add(segment{open_p_, open_len_, none});
  if (head_ == none)
    head_ = i;
  else
    store.seg(tail_).next = i;
  tail_ = i;
  open_p_ = nullptr;
  open_len_ = 0;
}

code& code::join(code& o) {
  if (o.empty()) return *this;
  if (empty()) {
    take(o);
    return *this;
  }
  if (o.head_ == none) {
    // `o` is one range: it extends ours when the two touch in the store
    if (open_len_ && open_p_ + open_len_ == o.open_p_) {
      open_len_ += o.open_len_;
    } else {
      if (open_len_) close_open();
      open_p_ = o.open_p_;
      open_len_ = o.open_len_;
    }
  } else {
    segment& h = store.seg(o.head_);
    if (open_len_ && open_p_ + open_len_ == h.p) {
      h.p = open_p_;
      h.len += open_len_;
      open_p_ = nullptr;
      open_len_ = 0;
    } else if (open_len_) {
      close_open();
    }
    if (head_ == none)
      head_ = o.head_;
    else
      store.seg(tail_).next = o.head_;
    tail_ = o.tail_;
    open_p_ = o.open_p_;
    open_len_ = o.open_len_;
  }
  o.head_ = o.tail_ = none;
  o.open_p_ = nullptr;
  o.open_len_ = 0;
  return *this;
}

code li(reg r, int64_t n) { return op_ri("  li   ", r, n); }
code la(reg r, std::string_view l) { return op_rl("  la   ", r, l); }
code move(reg d, reg s) { return op_rr("  move ", d, s); }
code add(reg d, reg s1, reg s2) { return op_rrr("  add  ", d, s1, s2); }
code addi(reg d, reg s, int64_t n) { return op_rri("  addi ", d, s, n); }
code sub(reg d, reg s1, reg s2) { return op_rrr("  sub  ", d, s1, s2); }
code mul(reg d, reg s1, reg s2) { return op_rrr("  mul  ", d, s1, s2); }
code div_(reg s1, reg s2) { return op_rr("  div  ", s1, s2); }
code mflo(reg d) { return op_r("  mflo ", d); }
code mfhi(reg d) { return op_r("  mfhi ", d); }
code slt(reg d, reg s1, reg s2) { return op_rrr("  slt  ", d, s1, s2); }
code and_(reg d, reg s1, reg s2) { return op_rrr("  and  ", d, s1, s2); }
code or_(reg d, reg s1, reg s2) { return op_rrr("  or   ", d, s1, s2); }
code seq(reg d, reg s1, reg s2) { return op_rrr("  seq  ", d, s1, s2); }
code sne(reg d, reg s1, reg s2) { return op_rrr("  sne  ", d, s1, s2); }
code andi(reg d, reg s, int64_t n) { return op_rri("  andi ", d, s, n); }
code srl(reg d, reg s, int64_t n) { return op_rri("  srl  ", d, s, n); }
code j(std::string_view l) { return op_l("  j    ", l); }
code jal(std::string_view l) { return op_l("  jal  ", l); }
code jr(reg r) { return op_r("  jr   ", r); }
code jalr(reg r) { return line(short_bound).put("  jalr  ").put(r).done(); }
code b(std::string_view l) { return op_l("  b    ", l); }
code beqz(reg r, std::string_view l) { return op_rl("  beqz ", r, l); }
code bnez(reg r, std::string_view l) { return op_rl("  bnez ", r, l); }
code bltz(reg r, std::string_view l) { return op_rl("  bltz ", r, l); }
code bge(reg r1, reg r2, std::string_view l) {
  return line(short_bound + l.size()).put("  bge  ").put(r1).comma().put(r2).comma().put(l).done();
}
code label(std::string_view l) { return line(short_bound + l.size()).put(l).put(":").done(); }
code comment(std::string_view text) { return line(short_bound + text.size()).put("  # ").put(text).done(); }
code lw(reg r, int64_t off, reg base) { return op_mem("  lw   ", r, off, base); }
code sw(reg r, int64_t off, reg base) { return op_mem("  sw   ", r, off, base); }
code lbu(reg r, int64_t off, reg base) { return op_mem("  lbu  ", r, off, base); }
code sb(reg r, int64_t off, reg base) { return op_mem("  sb   ", r, off, base); }
code syscall() { return line(short_bound).put("  syscall").done(); }

code dword(const std::vector<int64_t>& ns) {
  line l(short_bound + 22 * ns.size());
  l.put("  .word ");
  for (size_t k = 0; k < ns.size(); k++) {
    if (k > 0) l.comma();
    l.put(ns[k]);
  }
  return l.done();
}

code text(std::string_view lines) {
  char* p = store.reserve(lines.size());
  std::memcpy(p, lines.data(), lines.size());
  return store.commit(lines.size());
}

code asciiz(std::string_view text) { return line(short_bound + text.size()).put("  .asciiz ").put(text).done(); }

code push(reg r) { return line(short_bound).put("  addi $sp, $sp, -4\n  sw   ").put(r).put(", 0($sp)").done(); }
code pop(reg r) { return line(short_bound).put("  lw   ").put(r).put(", 0($sp)\n  addi $sp, $sp, 4").done(); }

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

code string_data(std::string_view text) {
  if (asciiz_safe(text)) return asciiz("\"" + escape(text) + "\"");
  code c;
  constexpr size_t per_line = 16;
  size_t i = 0;
  for (; text.size() - i >= per_line; i += per_line) c += byte_line(text.substr(i, per_line), false);
  c += byte_line(text.substr(i), true);
  return c;
}

label_t new_data_label(std::string_view prefix) {
  std::string l = "__";
  l.append(prefix).append("_").append(std::to_string(string_counter++));
  return l;
}

const label_t& builder::string_const(std::string_view text) {
  auto it = strings_.find(text);
  if (it != strings_.end()) return it->second;
  label_t l = new_data_label("str");
  data_ += label(l) << string_data(text);
  return strings_.emplace(std::string(text), std::move(l)).first->second;
}

asm_program builder::to_program() {
  asm_program p{std::move(text_), std::move(data_)};
  strings_.clear();
  return p;
}

uint64_t lines_written() { return lines_made; }

void release_all() {
  store.blocks.clear();
  store.cur = nullptr;
  store.room = 0;
  store.block = 0;
  store.chunks.clear();
  store.segments = 0;
  store.last_chunk = nullptr;
}

// ---- printing ----

namespace {

// Text gathered into a buffer of 1 MB and written out when full; a range
// larger than the buffer is written straight from the store.
class writer {
 public:
  explicit writer(int fd) : fd_(fd), buf_(new char[size]) {}
  void put(std::string_view s) {
    if (failed_) return;
    if (s.size() > size - used_) flush();
    if (s.size() >= size) {
      write_all(s.data(), s.size());
      return;
    }
    std::memcpy(buf_.get() + used_, s.data(), s.size());
    used_ += s.size();
  }
  void flush() {
    write_all(buf_.get(), used_);
    used_ = 0;
  }
  bool failed(int& err) const {
    err = err_;
    return failed_;
  }

 private:
  static constexpr size_t size = size_t(1) << 20;
  void write_all(const char* p, size_t n) {
    while (n > 0 && !failed_) {
      ssize_t k = ::write(fd_, p, n);
      if (k < 0 && errno == EINTR) continue;
      if (k <= 0) {
        failed_ = true;
        err_ = k < 0 ? errno : EIO;
        return;
      }
      p += k;
      n -= size_t(k);
    }
  }
  int fd_;
  std::unique_ptr<char[]> buf_;
  size_t used_ = 0;
  bool failed_ = false;
  int err_ = 0;
};

// The text of the program, piece by piece, into put(text).
template <class F>
void each_piece(const asm_program& p, F put) {
  put(".text\n");
  p.text.each_range(put);
  put(".data\n");
  p.data.each_range(put);
}

}  // namespace

void print_asm(std::FILE* out, const code& c) {
  c.each_range([out](std::string_view s) { std::fwrite(s.data(), 1, s.size(), out); });
}

void print_program(std::FILE* out, const asm_program& p) {
  each_piece(p, [out](std::string_view s) { std::fwrite(s.data(), 1, s.size(), out); });
}

bool write_program(int fd, const asm_program& p, int& err) {
  writer w(fd);
  each_piece(p, [&w](std::string_view s) { w.put(s); });
  w.flush();
  return !w.failed(err);
}

bool write_text(int fd, std::string_view text, int& err) {
  writer w(fd);
  w.put(text);
  w.flush();
  return !w.failed(err);
}

std::string to_string(const code& c) {
  std::string out;
  c.each_range([&out](std::string_view s) { out.append(s); });
  return out;
}

std::string to_string(const asm_program& p) {
  std::string out;
  each_piece(p, [&out](std::string_view s) { out.append(s); });
  return out;
}

}  // namespace Mips
