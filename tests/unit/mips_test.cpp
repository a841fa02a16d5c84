// The assembly model: line layouts, stack helpers, string constants and the
// printer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <setjmp.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "codegen/mips.hpp"

namespace {

using namespace Mips;

std::string text(const code& c) { return to_string(c); }

TEST(MipsLines, EveryConstructorHasItsLayout) {
  struct row {
    code c;
    const char* want;
  };
  row rows[] = {
      {li(t0, -5), "  li   $t0, -5\n"},
      {li(t0, -2147483648LL), "  li   $t0, -2147483648\n"},
      {la(a0, "__str_0"), "  la   $a0, __str_0\n"},
      {move(fp, sp), "  move $fp, $sp\n"},
      {add(t0, t0, t1), "  add  $t0, $t0, $t1\n"},
      {addi(sp, sp, -8), "  addi $sp, $sp, -8\n"},
      {sub(t0, zero, t0), "  sub  $t0, $zero, $t0\n"},
      {mul(t0, t0, t1), "  mul  $t0, $t0, $t1\n"},
      {div_(t0, t1), "  div  $t0, $t1\n"},
      {mflo(t0), "  mflo $t0\n"},
      {mfhi(t0), "  mfhi $t0\n"},
      {slt(t0, t1, t0), "  slt  $t0, $t1, $t0\n"},
      {and_(t0, t0, t1), "  and  $t0, $t0, $t1\n"},
      {or_(t0, t0, t1), "  or   $t0, $t0, $t1\n"},
      {seq(t0, t0, zero), "  seq  $t0, $t0, $zero\n"},
      {sne(t0, t0, t1), "  sne  $t0, $t0, $t1\n"},
      {j("L"), "  j    L\n"},
      {jal("main"), "  jal  main\n"},
      {jr(ra), "  jr   $ra\n"},
      {jalr(t0), "  jalr  $t0\n"},
      {b("_label_2"), "  b    _label_2\n"},
      {beqz(t0, "_label_1"), "  beqz $t0, _label_1\n"},
      {bnez(t0, "L"), "  bnez $t0, L\n"},
      {bltz(t0, "L"), "  bltz $t0, L\n"},
      {bge(t0, t1, "L"), "  bge  $t0, $t1, L\n"},
      {label("main"), "main:\n"},
      {comment("note"), "  # note\n"},
      {lw(t0, -8, fp), "  lw   $t0, -8($fp)\n"},
      {sw(t0, 12, t3), "  sw   $t0, 12($t3)\n"},
      {lbu(t1, 0, v0), "  lbu  $t1, 0($v0)\n"},
      {syscall(), "  syscall\n"},
      {dword({}), "  .word \n"},
      {dword({1, 2, 3}), "  .word 1, 2, 3\n"},
      {asciiz("\"hi\""), "  .asciiz \"hi\"\n"},
      {dbyte("\xc3\xa9", true), "  .byte 195, 169, 0\n"},
      {dbyte("", true), "  .byte 0\n"},
      {push(t0), "  addi $sp, $sp, -4\n  sw   $t0, 0($sp)\n"},
      {pop(t1), "  lw   $t1, 0($sp)\n  addi $sp, $sp, 4\n"},
      {li(t2, 999), "  li   $t2, 999\n"},
      {li(t0, 1000), "  li   $t0, 1000\n"},
      {lw(ra, -1000, fp), "  lw   $ra, -1000($fp)\n"},
      {sw(zero, 2147483647, v0), "  sw   $zero, 2147483647($v0)\n"},
      {dword({INT64_MIN, -1, 4096}), "  .word -9223372036854775808, -1, 4096\n"},
      {bge(t2, t3, "a_label_longer_than_twenty_four"), "  bge  $t2, $t3, a_label_longer_than_twenty_four\n"},
      {label("x"), "x:\n"},
  };
  for (const row& r : rows) EXPECT_EQ(text(r.c), r.want);
}

TEST(MipsPrinter, LongTextsAndListsCrossThePrinterBuffer) {
  std::string big(3 << 20, 'x');
  std::string bytes(100000, '\x80');
  code c = asciiz(big) << label(big) << dbyte(bytes, true) << li(t0, 7);
  std::string want = "  .asciiz " + big + "\n" + big + ":\n  .byte ";
  for (size_t i = 0; i < bytes.size(); i++) want += "128, ";
  want += "0\n  li   $t0, 7\n";
  EXPECT_EQ(text(c), want);
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  print_asm(f, c);
  std::rewind(f);
  std::string got(want.size() + 1, '\0');
  got.resize(std::fread(got.data(), 1, got.size(), f));
  std::fclose(f);
  EXPECT_EQ(got, want);
}

TEST(MipsCode, ConcatenationKeepsOrderAndEmptiesItsOperands) {
  code first = label("a");
  code second = label("b") << label("c");
  code both = std::move(second) << std::move(first);
  EXPECT_EQ(text(both), "b:\nc:\na:\n");
  EXPECT_TRUE(first.empty());
  EXPECT_TRUE(second.empty());
  EXPECT_EQ(text(nop() << nop()), "");
  EXPECT_EQ(text(nop() << jr(ra) << nop()), "  jr   $ra\n");
}

TEST(MipsCode, LongChainsInBothDirectionsPrintWithoutRecursion) {
  const int n = 1000000;
  code left, right;
  for (int i = 0; i < n; i++) {
    left += li(t0, i);
    right = li(t1, i) << std::move(right);
  }
  std::string l = text(left), r = text(right);
  EXPECT_EQ(l.substr(0, 27), "  li   $t0, 0\n  li   $t0, 1");
  EXPECT_EQ(r.substr(0, 19), "  li   $t1, 999999\n");
  EXPECT_EQ(r.substr(r.size() - 14), "  li   $t1, 0\n");
}

TEST(MipsStrings, EscapeAndTheSafeSet) {
  EXPECT_EQ(escape("a\"b\nc\td"), "a\\\"b\\nc\\td");
  EXPECT_TRUE(asciiz_safe("plain text, \"quoted\"\n\t~"));
  EXPECT_TRUE(asciiz_safe(""));
  EXPECT_FALSE(asciiz_safe("back\\slash"));
  EXPECT_FALSE(asciiz_safe("caf\xc3\xa9"));
  EXPECT_FALSE(asciiz_safe("\r"));
  EXPECT_FALSE(asciiz_safe(std::string("\0", 1)));
  EXPECT_FALSE(asciiz_safe("\x7f"));
}

TEST(MipsBuilder, StringConstantsAreNumberedOnceAcrossBuilders) {
  builder b;
  label_t first = b.string_const("true");
  int n = std::stoi(first.substr(6));
  EXPECT_EQ(first.substr(0, 6), "__str_");
  EXPECT_EQ(b.string_const("true"), first);
  label_t second = b.string_const("a\\b");
  EXPECT_EQ(second, "__str_" + std::to_string(n + 1));
  label_t third = b.string_const("say \"x\"\n");
  builder other;
  EXPECT_EQ(other.string_const("true"), "__str_" + std::to_string(n + 3));
  asm_program p = b.to_program();
  EXPECT_EQ(to_string(p), ".text\n.data\n" + first + ":\n  .asciiz \"true\"\n" + second +
                              ":\n  .byte 97, 92, 98, 0\n" + third + ":\n  .asciiz \"say \\\"x\\\"\\n\"\n");
}

TEST(MipsBuilder, LongUnsafeTextsTakeSixteenBytesPerLine) {
  builder b;
  label_t l = b.string_const(std::string(16, 'a') + "\\" + std::string(16, 'b'));
  std::string want = l + ":\n  .byte 97, 97, 97, 97, 97, 97, 97, 97, 97, 97, 97, 97, 97, 97, 97, 97\n" +
                     "  .byte 92, 98, 98, 98, 98, 98, 98, 98, 98, 98, 98, 98, 98, 98, 98, 98\n" +
                     "  .byte 98, 0\n";
  EXPECT_EQ(to_string(b.to_program().data), want);
}

TEST(MipsPrinter, FreshBuilderAndFileOutput) {
  builder b;
  b.emit_text(label("main") << jr(ra));
  asm_program empty = builder{}.to_program();
  EXPECT_EQ(to_string(empty), ".text\n.data\n");
  asm_program p = b.to_program();
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  print_program(f, p);
  std::rewind(f);
  char buf[64] = {};
  size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  EXPECT_EQ(std::string(buf, n), ".text\nmain:\n  jr   $ra\n.data\n");
}

}  // namespace

namespace {

using namespace Mips;

// A part whose generated labels are named from its numbering: jump labels
// from the base, string labels through the table.
TEST(MipsParts, GeneratedLabelsAreNamedByTheirPart) {
  asm_program p;
  p.text.emplace_back();
  p.text.back().names = numbering{10, {7, 3}};
  p.text.back().lines.push_back(label(jump_label(2)) << b(jump_label(0)) << la(t0, string_label(1)) <<
                                beqz(t1, jump_label(123456789)) << bnez(t2, string_label(0)));
  p.text.emplace_back();  // another part, numbered from 0
  p.text.back().lines.push_back(label(jump_label(0)) << la(a0, string_label(0)));
  p.text.back().names.strings = {5};
  EXPECT_EQ(to_string(p), ".text\n_label_12:\n  b    _label_10\n  la   $t0, __str_3\n  beqz $t1, _label_123456799\n"
                          "  bnez $t2, __str_7\n_label_0:\n  la   $a0, __str_5\n.data\n");
}

// A fresh temporary file holding `bytes` bytes of 'x', opened with `flags`;
// its path in `path`.
int file_with(size_t bytes, int flags, std::string& path) {
  char name[] = "/tmp/kivc_mips_XXXXXX";
  int fd = mkstemp(name);
  EXPECT_GE(fd, 0);
  if (fd < 0) return -1;
  path = name;
  std::string old(bytes, 'x');
  EXPECT_EQ(write(fd, old.data(), old.size()), ssize_t(old.size()));
  close(fd);
  fd = open(name, flags);
  EXPECT_GE(fd, 0);
  return fd;
}

// The whole content of the file at `path`.
std::string content(const std::string& path) {
  std::string got;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  EXPECT_NE(f, nullptr);
  if (!f) return got;
  char buf[1 << 16];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) got.append(buf, n);
  std::fclose(f);
  return got;
}

// The text of a program through write_program, with `threads` worker threads
// forced (0: as the size decides), into a file that held `prior` bytes and
// is opened with `flags`; the file is then cut where the writing left its
// offset, as the driver does.
std::string written(const asm_program& p, int threads, size_t prior = 0, int flags = O_RDWR) {
  if (threads > 0)
    setenv("KIVC_THREADS", std::to_string(threads).c_str(), 1);
  else
    unsetenv("KIVC_THREADS");
  std::string path;
  int fd = file_with(prior, flags, path);
  if (fd < 0) return {};
  int err = -1;
  EXPECT_TRUE(write_program(fd, p, err));
  EXPECT_EQ(err, 0);
  unsetenv("KIVC_THREADS");
  EXPECT_EQ(ftruncate(fd, lseek(fd, 0, SEEK_CUR)), 0);
  close(fd);
  std::string got = content(path);
  unlink(path.c_str());
  return got;
}

// Parts made in arenas of their own (as worker threads make them), one of
// many codes and one of a single long code, print the same whatever the
// number of threads, and the same as to_string.
TEST(MipsParts, ArenasAndParallelPrintingGiveTheSameText) {
  asm_program p;
  for (int part = 0; part < 3; part++) {
    p.text.emplace_back();
    text_part& t = p.text.back();
    t.owner = new_arena();
    t.names = numbering{uint64_t(100 * part), {uint64_t(part)}};
    arena_scope in(t.owner.get());
    int codes = part == 1 ? 1 : 50;
    for (int c = 0; c < codes; c++) {
      code lines;
      for (int i = 0; i < 2000 / codes + 1; i++)
        lines = li(t0, i) << label(jump_label(uint32_t(i % 7))) << std::move(lines) << la(a0, string_label(0));
      t.lines.push_back(std::move(lines));
    }
  }
  p.data = label("__str_0") << asciiz("\"x\"") << dbyte(std::string(40, '\x01'), true);
  std::string want = to_string(p);
  EXPECT_EQ(want.substr(0, 6), ".text\n");
  EXPECT_NE(want.find("\n_label_206:\n"), std::string::npos);
  EXPECT_NE(want.find("  la   $a0, __str_2\n.data\n__str_0:\n"), std::string::npos);
  for (int threads : {0, 1, 2, 3, 8, 64}) EXPECT_EQ(written(p, threads), want) << threads;
}

// A new text part of p, with an arena of its own.
text_part& part_with_arena(asm_program& p) {
  text_part& t = p.text.emplace_back();
  t.owner = new_arena();
  return t;
}

// Many more chunks than worker threads, some of a text larger than a
// worker's first buffer: whoever writes takes the ready chunks in order.
TEST(MipsParts, ManySmallAndLargeChunksAreWrittenInOrder) {
  asm_program p;
  text_part& t = part_with_arena(p);
  {
    arena_scope in(t.owner.get());
    for (int c = 0; c < 400; c++) {
      code lines;
      int n = c % 50 == 7 ? 60000 : 1 + c % 13;
      for (int i = 0; i < n; i++) lines += li(t0, c) << sw(t0, -4 * (i % 9), fp);
      t.lines.push_back(std::move(lines));
    }
  }
  std::string want = to_string(p);
  for (int threads : {2, 3, 8}) EXPECT_EQ(written(p, threads), want) << threads;
  // over an existing file: all of the text within it, part of it (a chunk
  // across its end), or none; and one that cannot be mapped (write-only)
  for (size_t prior : {2 * want.size(), want.size() / 2 + 12345, size_t(100)})
    for (int flags : {O_RDWR, O_WRONLY})
      for (int threads : {3, 8}) EXPECT_EQ(written(p, threads, prior, flags), want) << prior << " " << threads;
}

// A page of the mapping that faults when written (the file was cut short by
// someone else after it was mapped) costs no signal: the bytes are written
// again with pwrite.
TEST(MipsParts, AFaultingPageOfTheMappedFileIsWrittenAgain) {
  std::string path;
  int fd = file_with(3 * 4096, O_RDWR, path);
  ASSERT_GE(fd, 0);
  {
    text_out out(fd);
    ASSERT_TRUE(out.mapped(0, 3 * 4096));
    ASSERT_EQ(ftruncate(fd, 0), 0);
    std::string text(3 * 4096, 'y');
    EXPECT_EQ(out.put(0, text.data(), text.size()), 0);
    EXPECT_EQ(out.finish(text.size()), 0);
    EXPECT_EQ(lseek(fd, 0, SEEK_CUR), off_t(text.size()));
  }
  close(fd);
  EXPECT_EQ(content(path), std::string(3 * 4096, 'y'));
  unlink(path.c_str());
}

sigjmp_buf elsewhere;
void caught_elsewhere(int) { siglongjmp(elsewhere, 1); }

// A fault that is not the printer's, while a file is mapped, still reaches
// the handler that was in place before.
TEST(MipsParts, AFaultElsewhereGoesToTheHandlerBefore) {
  struct sigaction act = {}, old = {};
  act.sa_handler = caught_elsewhere;
  sigemptyset(&act.sa_mask);
  act.sa_flags = SA_NODEFER;
  ASSERT_EQ(sigaction(SIGBUS, &act, &old), 0);
  std::string path, other;
  int fd = file_with(2 * 4096, O_RDWR, path), cut = file_with(4096, O_RDWR, other);
  ASSERT_GE(fd, 0);
  ASSERT_GE(cut, 0);
  auto* gone = static_cast<volatile char*>(mmap(nullptr, 4096, PROT_READ, MAP_SHARED, cut, 0));
  ASSERT_NE(gone, MAP_FAILED);
  ASSERT_EQ(ftruncate(cut, 0), 0);
  {
    text_out out(fd);
    ASSERT_TRUE(out.mapped(0, 1));
    if (sigsetjmp(elsewhere, 1) == 0) {  // back here from the test's handler
      (void)gone[0];
      ADD_FAILURE() << "reading a page past the end of its file did not fault";
    }
  }
  munmap(const_cast<char*>(gone), 4096);
  close(fd);
  close(cut);
  unlink(path.c_str());
  unlink(other.c_str());
  sigaction(SIGBUS, &old, nullptr);
}

// A write that fails is reported with its errno, whatever the number of
// threads, and no worker is left waiting.
TEST(MipsParts, AFailedWriteIsReported) {
  asm_program p;
  text_part& t = part_with_arena(p);
  {
    arena_scope in(t.owner.get());
    for (int c = 0; c < 100; c++) t.lines.push_back(li(t0, c) << jr(ra));
  }
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[1]);
  int ro = fds[0];  // the read end: writes fail with EBADF
  for (int threads : {1, 2, 8}) {
    setenv("KIVC_THREADS", std::to_string(threads).c_str(), 1);
    int err = 0;
    EXPECT_FALSE(write_program(ro, p, err)) << threads;
    EXPECT_EQ(err, EBADF) << threads;
    unsetenv("KIVC_THREADS");
  }
  close(ro);
}

// Codes made in a scratch arena that is recycled after each, copied last to
// first: the copies read in text order, across blocks, a code larger than a
// block in one of its own.
TEST(MipsParts, ReverseTextCopiesOutliveTheRecycledScratch) {
  std::shared_ptr<arena> scratch = new_arena(), to = new_arena();
  reverse_text rt(to.get());
  std::string want;
  {
    arena_scope in(scratch.get());
    for (int k = 2999; k >= 0; k--) {
      code c;
      int lines = k == 1500 ? 100000 : 1 + k % 5;
      std::string text;
      code head = jr(ra);  // made first, printed last: a code of two ranges
      for (int i = 0; i < lines; i++) {
        c += li(t0, k) << label(jump_label(uint32_t(i)));
        text += "  li   $t0, " + std::to_string(k) + "\n_label_" + std::to_string(i) + ":\n";
      }
      c += std::move(head);
      text += "  jr   $ra\n";
      rt.put_front(c);
      recycle();
      want = text + want;
    }
  }
  asm_program p;
  p.text.emplace_back();
  p.text.back().owner = to;
  p.text.back().lines = rt.take();
  EXPECT_GT(p.text.back().lines.size(), 2u);
  EXPECT_EQ(to_string(p), ".text\n" + want + ".data\n");
  EXPECT_EQ(written(p, 4), ".text\n" + want + ".data\n");
}

}  // namespace
