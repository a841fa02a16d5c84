// The assembly model: line layouts, stack helpers, string constants and the
// printer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "codegen/mips.hpp"

namespace {

using namespace Mips;

// Compares generated assembly with literal expected text, so spacing, line breaks and operand
// order are all part of what is checked. Instruction helpers yield code values, `<<` joins them,
// and a builder collects them into text and data sections that become a program. Some tests print
// to a string; others write to a temporary file or a pipe and check what comes back.
std::string text(const code& c) { return to_string(c); }

TEST(MipsLines, EveryConstructorHasItsLayout) {
  struct row {
    code c;
    const char* want;
  };
  // Mnemonics are padded to four columns plus a space, but jalr is followed by two spaces. asciiz
  // takes text that is already quoted, while string_data quotes and escapes it itself, or falls
  // back to unsigned byte values with a closing 0: the bytes c3 a9 give 195, 169, 0. push lowers
  // $sp before it stores and pop loads before it raises $sp, so the word is never below the stack
  // pointer. Immediates print in full, even beyond 32 bits.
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
      {jalr(t0), "  jalr  $t0\n"},
      {bltz(t0, "L"), "  bltz $t0, L\n"},
      {bge(t0, t1, "L"), "  bge  $t0, $t1, L\n"},
      {comment("note"), "  # note\n"},
      {dword({}), "  .word \n"},
      {dword({1, 2, 3}), "  .word 1, 2, 3\n"},
      {asciiz("\"hi\""), "  .asciiz \"hi\"\n"},
      {jr(ra), "  jr   $ra\n"},
      {b("_label_2"), "  b    _label_2\n"},
      {beqz(t0, "_label_1"), "  beqz $t0, _label_1\n"},
      {bnez(t0, "L"), "  bnez $t0, L\n"},
      {label("main"), "main:\n"},
      {lw(t0, -8, fp), "  lw   $t0, -8($fp)\n"},
      {sw(t0, 12, t3), "  sw   $t0, 12($t3)\n"},
      {lbu(t1, 0, v0), "  lbu  $t1, 0($v0)\n"},
      {syscall(), "  syscall\n"},
      {string_data("\"hi\"\n\t"), "  .asciiz \"\\\"hi\\\"\\n\\t\"\n"},
      {string_data("\xc3\xa9"), "  .byte 195, 169, 0\n"},
      {string_data(""), "  .asciiz \"\"\n"},
      {andi(t1, t0, 15), "  andi $t1, $t0, 15\n"},
      {srl(t0, t0, 4), "  srl  $t0, $t0, 4\n"},
      {sb(t1, -1, a0), "  sb   $t1, -1($a0)\n"},
      {push(t0), "  addi $sp, $sp, -4\n  sw   $t0, 0($sp)\n"},
      {pop(t1), "  lw   $t1, 0($sp)\n  addi $sp, $sp, 4\n"},
      {li(t2, 999), "  li   $t2, 999\n"},
      {li(t0, 1000), "  li   $t0, 1000\n"},
      {lw(ra, -1000, fp), "  lw   $ra, -1000($fp)\n"},
      {sw(zero, 2147483647, v0), "  sw   $zero, 2147483647($v0)\n"},
      {li(t0, INT64_MIN), "  li   $t0, -9223372036854775808\n"},
      {beqz(t2, "a_label_longer_than_twenty_four"), "  beqz $t2, a_label_longer_than_twenty_four\n"},
      {label("x"), "x:\n"},
  };
  for (const row& r : rows) EXPECT_EQ(text(r.c), r.want);
}

TEST(MipsPrinter, LongTextsCrossThePrinterBuffer) {
  // The 3 MiB text appears twice, as a string operand and as a label, so the output exceeds 6 MiB.
  std::string big(3 << 20, 'x');
  std::string bytes(20, '\x80');
  builder bl;
  bl.emit_text(string_data(big) << label(big) << string_data(bytes) << li(t0, 7));
  std::string want = ".text\n  .asciiz \"" + big + "\"\n" + big + ":\n  .byte ";
  // Twenty bytes plus the closing 0 make 21 values: sixteen on the first .byte line, five on the
  // second.
  for (size_t i = 0; i < 16; i++) want += i ? ", 128" : "128";
  want += "\n  .byte 128, 128, 128, 128, 0\n  li   $t0, 7\n.data\n";
  asm_program p = bl.to_program();
  EXPECT_EQ(to_string(p), want);
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  int err = 0;
  EXPECT_TRUE(write_program(::fileno(f), p, err));
  std::rewind(f);
  // One byte more than expected is requested, so surplus output would lengthen the result and fail
  // the comparison instead of being cut off.
  std::string got(want.size() + 1, '\0');
  got.resize(std::fread(got.data(), 1, got.size(), f));
  std::fclose(f);
  EXPECT_EQ(got, want);
}

TEST(MipsCode, ConcatenationKeepsOrderAndEmptiesItsOperands) {
  code first = label("a");
  code second = label("b") << label("c");
  // The left operand's lines come first whatever order the operands were built in, and both
  // operands must be left empty.
  code both = std::move(second) << std::move(first);
  EXPECT_EQ(text(both), "b:\nc:\na:\n");
  EXPECT_TRUE(first.empty());
  EXPECT_TRUE(second.empty());
  EXPECT_EQ(text(nop() << nop()), "");
  EXPECT_EQ(text(nop() << jr(ra) << nop()), "  jr   $ra\n");
}

// One chain grows by appending and the other by prepending, a million steps each, so a printer
// that recursed once per step could exhaust the stack in one direction or the other.
TEST(MipsCode, LongChainsInBothDirectionsPrintWithoutRecursion) {
  const int n = 1000000;
  code left, right;
  for (int i = 0; i < n; i++) {
    left += li(t0, i);
    right = li(t1, i) << std::move(right);
  }
  std::string l = text(left), r = text(right);
  // 27 characters cover the first line with its newline (14) and the second without one (13).
  EXPECT_EQ(l.substr(0, 27), "  li   $t0, 0\n  li   $t0, 1");
  // Each step prepends, so the last value made, 999999, is printed first and 0 last.
  EXPECT_EQ(r.substr(0, 19), "  li   $t1, 999999\n");
  EXPECT_EQ(r.substr(r.size() - 14), "  li   $t1, 0\n");
}

TEST(MipsStrings, EscapeAndTheSafeSet) {
  EXPECT_EQ(escape("a\"b\nc\td"), "a\\\"b\\nc\\td");
  EXPECT_TRUE(asciiz_safe("plain text, \"quoted\"\n\t~"));
  EXPECT_TRUE(asciiz_safe(""));
  // A backslash is refused although escape handles quotes, newlines and tabs; such text is written
  // as bytes instead.
  EXPECT_FALSE(asciiz_safe("back\\slash"));
  EXPECT_FALSE(asciiz_safe("caf\xc3\xa9"));
  EXPECT_FALSE(asciiz_safe("\r"));
  // The explicit length keeps the NUL; a plain literal would end there and test the empty text.
  EXPECT_FALSE(asciiz_safe(std::string("\0", 1)));
  EXPECT_FALSE(asciiz_safe("\x7f"));
}

TEST(MipsBuilder, StringConstantsAreNumberedOnceAcrossBuilders) {
  builder b;
  label_t first = b.string_const("true");
  // Later labels are checked relative to this number, because the counter is shared between
  // builders and need not start at a fixed value here.
  int n = std::stoi(first.substr(6));
  EXPECT_EQ(first.substr(0, 6), "__str_");
  EXPECT_EQ(b.string_const("true"), first);
  label_t second = b.string_const("a\\b");
  EXPECT_EQ(second, "__str_" + std::to_string(n + 1));
  label_t third = b.string_const("say \"x\"\n");
  builder other;
  // The first builder used n, n+1 and n+2, its repeated "true" taking no number. Another builder
  // does not reuse its label for "true", so it gets n+3.
  EXPECT_EQ(other.string_const("true"), "__str_" + std::to_string(n + 3));
  asm_program p = b.to_program();
  // Constants come out in the order first requested, and the other builder's constant does not
  // appear.
  EXPECT_EQ(to_string(p), ".text\n.data\n" + first + ":\n  .asciiz \"true\"\n" + second +
                              ":\n  .byte 97, 92, 98, 0\n" + third + ":\n  .asciiz \"say \\\"x\\\"\\n\"\n");
}

TEST(MipsBuilder, DataAndTextAreEmittedInOrder) {
  builder b;
  // Data is emitted before text on purpose: the program still prints .text first.
  b.emit_data(label("d"));
  b.emit_text(label("t"));
  label_t l = new_data_label("x");
  EXPECT_EQ(l.substr(0, 4), "__x_");
  EXPECT_EQ(to_string(b.to_program()), ".text\nt:\n.data\nd:\n");
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  // print_asm writes the bare lines, without the section headers that a whole program gets.
  print_asm(f, label("a") << jr(ra));
  std::rewind(f);
  char buf[32] = {};
  size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  EXPECT_EQ(std::string(buf, n), "a:\n  jr   $ra\n");
}

TEST(MipsBuilder, LongUnsafeTextsTakeSixteenBytesPerLine) {
  builder b;
  // A single backslash turns the whole text into bytes: 16 + 1 + 16 characters and the closing 0
  // are 34 values, split 16, 16 and 2.
  label_t l = b.string_const(std::string(16, 'a') + "\\" + std::string(16, 'b'));
  std::string want = l + ":\n  .byte 97, 97, 97, 97, 97, 97, 97, 97, 97, 97, 97, 97, 97, 97, 97, 97\n" +
                     "  .byte 92, 98, 98, 98, 98, 98, 98, 98, 98, 98, 98, 98, 98, 98, 98, 98\n" +
                     "  .byte 98, 0\n";
  EXPECT_EQ(to_string(b.to_program().data), want);
}

TEST(MipsPrinter, FreshBuilderAndFileOutput) {
  builder b;
  b.emit_text(label("main") << jr(ra));
  // Even a builder that was given nothing prints both section headers.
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

TEST(MipsPrinter, AFailedWriteIsReported) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ::close(fds[0]);  // no reader: the write fails with EPIPE
  // By default SIGPIPE would kill the test process before write_program could return its error.
  signal(SIGPIPE, SIG_IGN);
  builder b;
  b.emit_text(label("main") << jr(ra));
  int err = 0;
  EXPECT_FALSE(write_program(fds[1], b.to_program(), err));
  EXPECT_EQ(err, EPIPE);
  ::close(fds[1]);
}

}  // namespace
