// The long form of branches that may not reach their labels on SPIM: exactly
// at the edge of the reach (8,191 instructions forward, 8,192 back, counted
// with SPIM's expansions), a long form that moves another branch out of
// reach, and a text given in pieces cut anywhere.
#include <gtest/gtest.h>

#include <string>

#include "codegen/long_form.hpp"

namespace {

using namespace Mips;

std::string times(int n, const std::string& line) {
  std::string s;
  for (int k = 0; k < n; k++) s += line;
  return s;
}

const std::string one = "  addi $t0, $t0, 1\n";  // one machine instruction
const std::string two = "  li   $t1, 100000\n";   // two: lui, ori

TEST(FarBranches, AtTheEdgeOfTheReach) {
  struct row {
    const char* name;
    std::string text;
    std::string far;  // the branch line's long form, or "" when it is kept
  };
  const row rows[] = {
      {"forward 8191", "  beqz $t0, L\n" + times(8190, one) + "L:\n", ""},
      {"forward 8192", "  beqz $t0, L\n" + times(8191, one) + "L:\n", "  bnez $t0, __far_0\n  j    L\n__far_0:\n"},
      {"back 8192", "L:\n" + times(8192, one) + "  bnez $t0, L\n", ""},
      {"back 8193", "L:\n" + times(8193, one) + "  bnez $t0, L\n", "  beqz $t0, __far_0\n  j    L\n__far_0:\n"},
      // blt is slt then bne: the bne is one further from a label before it
      {"back blt 8192", "L:\n" + times(8191, one) + "  blt  $t0, $t1, L\n", ""},
      {"back blt 8193", "L:\n" + times(8192, one) + "  blt  $t0, $t1, L\n",
       "  bge  $t0, $t1, __far_0\n  j    L\n__far_0:\n"},
      {"forward over li 8191", "  bne  $t0, $t1, L\n" + times(4095, two) + "L:\n", ""},
      {"forward over li 8193", "  bne  $t0, $t1, L\n" + times(4096, two) + "L:\n",
       "  beq  $t0, $t1, __far_0\n  j    L\n__far_0:\n"},
      {"b forward 8192", "  b    L\n" + times(8191, one) + "L:\n", "  j    L\n"},
      {"-O layout", "  bgtz $a0, L\n" + times(8191, one) + "L:\n", "  blez $a0, __far_0\n  j    L\n__far_0:\n"},
  };
  for (const row& r : rows) {
    std::string got = long_forms(std::string(r.text));
    if (r.far.empty()) {
      EXPECT_EQ(got, r.text) << r.name;
      continue;
    }
    size_t nl = r.text.find('\n', r.text.find("  b"));
    size_t start = r.text.rfind('\n', nl - 1);
    start = start == std::string::npos ? 0 : start + 1;
    std::string want = r.text.substr(0, start) + r.far + r.text.substr(nl + 1);
    EXPECT_EQ(got, want) << r.name;
    // the long form fits: a second pass keeps it
    EXPECT_EQ(long_forms(std::string(got)), got) << r.name;
  }
}

TEST(FarBranches, ALongFormMovesAnotherOutOfReach) {
  // A reaches L exactly until B, between them, takes the long form
  std::string text = "  beqz $t0, L\n  beqz $t1, M\n" + times(8189, one) + "L:\n" + times(8191, one) + "M:\n";
  std::string got = long_forms(std::string(text));
  EXPECT_NE(got.find("  bnez $t0, __far_0\n  j    L\n__far_0:\n  bnez $t1, __far_1\n  j    M\n__far_1:\n"),
            std::string::npos);
  // a label of the text is not taken again
  std::string taken = "__far_0:\n" + text;
  EXPECT_NE(long_forms(std::string(taken)).find("  bnez $t0, __far_1\n"), std::string::npos);
  // a .data section counts for nothing; a branch to an unknown label is kept
  std::string data = ".text\n  beqz $t0, L\n  beqz $t0, nowhere\n.data\n" + times(9000, "  .word 1\n") + ".text\nL:\n";
  EXPECT_EQ(long_forms(std::string(data)), data);
}

TEST(FarBranches, TheCodeOfPiecesCutAnywhere) {
  std::string text = "f:\n  beqz $t0, L\n" + times(9000, one) + "  b    f\nL:\n  jr   $ra\n";
  std::string want = long_forms(std::string(text));
  ASSERT_NE(want, text);
  for (size_t cut : {size_t(5), size_t(9), size_t(15), text.size() - 10, text.size() - 3}) {
    // the second piece made first, so that the two are not one range of the store
    code second = Mips::text(text.substr(cut));
    code first = Mips::text(text.substr(0, cut));
    code c = std::move(first) << std::move(second);
    EXPECT_EQ(to_string(long_forms(std::move(c))), want) << cut;
  }
  code near = Mips::text("  beqz $t0, L\nL:\n");
  EXPECT_EQ(to_string(long_forms(std::move(near))), "  beqz $t0, L\nL:\n");
}

}  // namespace
