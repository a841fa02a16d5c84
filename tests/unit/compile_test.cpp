// The code generator on parsed programs: label numbering orders, function
// labels, repeated declarations, trees the type checker would reject, and
// the translation that gives the tree's memory back as it goes.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "codegen/compile.hpp"
#include "codegen/mips.hpp"
#include "frontend/kivlexer.hpp"
#include "frontend/kivparser.hpp"

namespace {

std::string compile(const std::string& body) {
  std::string src = "package main\nimport \"fmt\"\n" + body;
  Kivlexer::lexer lex(src);
  Kivast::program p = Kivparser::prog(lex);
  return Mips::to_string(Compile::tr_prog(p.decls));
}

// The numbers of the generated labels defined in `text`, in text order.
std::vector<int> label_defs(const std::string& text) {
  std::vector<int> out;
  const std::string mark = "\n_label_";
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
    size_t end = text.find('\n', at + 1);
    if (text[end - 1] == ':') out.push_back(std::stoi(text.substr(at + mark.size())));
  }
  return out;
}

TEST(CompileLabels, LaterFunctionsAndStatementsAreNumberedFirst) {
  std::string s = compile(
      "func f(c bool) { if c { fmt.Print(1) } }\n"
      "func main() { if true { if false { } }; for false { } }\n");
  // In text order: print_bool's label, f's if, main's inner if, outer if,
  // and loop; main is translated before f, its loop before its if.
  std::vector<int> defs = label_defs(s);
  ASSERT_EQ(defs.size(), 9u);
  int z = defs[0];
  std::vector<int> want = {z, z + 7, z + 8, z + 5, z + 6, z + 3, z + 4, z + 1, z + 2};
  EXPECT_EQ(defs, want);
  EXPECT_NE(s.find("main:\n"), std::string::npos);
  EXPECT_LT(s.find("\nf:\n"), s.find("\nmain:\n"));
}

TEST(CompileLabels, FunctionLabelsAvoidSimulatorAndGeneratedNames) {
  struct row {
    const char* name;
    const char* label;
  };
  const row rows[] = {{"main", "main"},           {"fib", "fib"},           {"add", "add.f"},
                      {"b", "b.f"},               {"syscall", "syscall.f"}, {"nop", "nop.f"},
                      {"print_int", "print_int.f"}, {"_start", "_start.f"}, {"_label_3", "_label_3.f"},
                      {"__str_12", "__str_12.f"}, {"_label_x", "_label_x"}, {"Add", "Add"},
                      {"__start", "__start.f"},   {"__eoth", "__eoth.f"},   {"__excp", "__excp"},
                      {"ret", "ret"}};
  for (const row& r : rows) EXPECT_EQ(Compile::fun_label(r.name), r.label) << r.name;
  std::string s = compile("func add() {}\nfunc main() { add() }\n");
  EXPECT_NE(s.find("\nadd.f:\n"), std::string::npos);
  EXPECT_NE(s.find("  jal  add.f\n"), std::string::npos);
}

TEST(CompileProgram, OnlyTheLastOfSeveralFunctionsOfOneNameIsEmitted) {
  std::string s = compile("func f() { fmt.Print(1) }\nfunc main() { f() }\nfunc f() { fmt.Print(2) }\n");
  EXPECT_EQ(s.find("\nf:\n"), s.rfind("\nf:\n"));
  EXPECT_EQ(s.find("li   $t0, 1\n  jal  print_int"), std::string::npos);
  EXPECT_NE(s.find("li   $t0, 2\n  jal  print_int"), std::string::npos);
  EXPECT_GT(s.find("\nf:\n"), s.find("\nmain:\n"));
}

TEST(CompileProgram, DeclarationsWithoutValuesStoreZeroValues) {
  std::string s = compile("func main() { var a, b int; var s string; fmt.Print(a, b, s) }\n");
  EXPECT_NE(s.find("  sw   $zero, -4($fp)\n  sw   $zero, -8($fp)\n  la   $t0, __str_"), std::string::npos);
  EXPECT_NE(s.find("  sw   $t0, -12($fp)\n"), std::string::npos);
  EXPECT_NE(s.find("  .asciiz \"\"\n"), std::string::npos);
}

// Programs the type checker rejects still compile (with the fallbacks).
TEST(CompileProgram, IllTypedTreesCompile) {
  const char* bodies[] = {
      "func main() { x = y + 1; fmt.Print(x.f.g, nil.f, new(Q), g()) }\n",
      "func two() (int, int) { return 1 }\nfunc main() { a := two() + two(); fmt.Print(two(), a) }\n",
      "func v() {}\nfunc main() { return v(), 1, v() }\nfunc three() (int, int, int) { return v(), v() }\n",
      "func main() { 3++; f() = 2; a, b := 1; p.q.r++; fmt.Print(fmt.Print(1)) }\n",
      "type S struct { s string; next *S }\ntype S struct { t int }\nfunc main() { p := new(S); p.s = 1; "
      "fmt.Print(p, p.next) }\n",
  };
  for (const char* b : bodies) {
    std::string s;
    EXPECT_NO_THROW(s = compile(b)) << b;
    EXPECT_EQ(s.substr(0, 6), ".text\n") << b;
  }
}

// What the fallbacks make of such trees: an unknown variable is the word at
// 0($fp), an unknown structure has no fields and size 0, an unknown field
// is at offset 0, and a structure declared twice has the size of its last
// declaration and the fields of both.
TEST(CompileProgram, IllTypedTreesUseTheFallbacks) {
  struct row {
    const char* body;
    const char* want;
  };
  const row rows[] = {
      {"func main() { x = y + 1 }\n",
       "  lw   $t0, 0($fp)\n  lw   $t1, 0($sp)\n  addi $sp, $sp, 4\n  add  $t0, $t0, $t1\n"},
      {"func main() { x = 1 }\n", "  lw   $t0, 0($sp)\n  addi $sp, $sp, 4\n  sw   $t0, 0($fp)\n"},
      {"func main() { p := new(Q); p.f = 2 }\n", "  li   $a0, 0\n  li   $v0, 9\n  syscall\n"},
      {"func main() { p := new(Q); p.f = 2 }\n", "  lw   $t1, 0($sp)\n  addi $sp, $sp, 4\n  sw   $t1, 0($t0)\n"},
      {"type S struct { a, b, c int }\ntype S struct { t int }\nfunc main() { p := new(S); p.c = 5 }\n",
       "  li   $a0, 4\n  li   $v0, 9\n  syscall\n"},
      {"type S struct { a, b, c int }\ntype S struct { t int }\nfunc main() { p := new(S); p.c = 5 }\n",
       "  sw   $t1, 8($t0)\n"},
      {"func main() { fmt.Print(nil.f) }\n", "  li   $t0, 0\n  lw   $t0, 0($t0)\n  jal  print_int\n"},
  };
  for (const row& r : rows) EXPECT_NE(compile(r.body).find(r.want), std::string::npos) << r.body;
}

// The text with the numbers of its "_label_N" and "__str_N" counted from
// the smallest of each kind: the counters are process-wide, so two
// translations of one program differ by a constant in each.
std::string renumbered(const std::string& text) {
  std::string out = text;
  for (const std::string prefix : {"_label_", "__str_"}) {
    // the places of the numbers, then the text rebuilt with them shifted
    std::vector<std::pair<size_t, size_t>> numbers;
    long low = -1;
    for (size_t at = out.find(prefix); at != std::string::npos; at = out.find(prefix, at + 1)) {
      size_t from = at + prefix.size(), to = from;
      while (to < out.size() && out[to] >= '0' && out[to] <= '9') to++;
      if (to == from || (at > 0 && (std::isalnum(static_cast<unsigned char>(out[at - 1])) || out[at - 1] == '_')))
        continue;
      numbers.emplace_back(from, to);
      long n = std::stol(out.substr(from, to - from));
      if (low < 0 || n < low) low = n;
    }
    std::string next;
    size_t last = 0;
    for (auto [from, to] : numbers) {
      next.append(out, last, from - last);
      next += std::to_string(std::stol(out.substr(from, to - from)) - low);
      last = to;
    }
    next.append(out, last);
    out = std::move(next);
  }
  return out;
}

// A program of some thousands of functions, each with its own structure and
// string constants, calling the next: its tree fills pool blocks large
// enough to be given back and reused for the text.
std::string many_functions(int n) {
  std::string src = "package main\nimport \"fmt\"\n";
  for (int k = 0; k < n; k++) {
    std::string s = "S" + std::to_string(k), f = "f" + std::to_string(k), next = "f" + std::to_string(k + 1);
    src += "type " + s + " struct { a int; s string; p *" + s + " }\n";
    src += "func " + f + "(x int) (int, bool) {\n\tp := new(" + s + ")\n\tp.a = x + " + std::to_string(k) +
           "\n\tif p.a > 3 && p.p == nil {\n\t\tfmt.Print(p.s, \"k" + std::to_string(k) +
           "\\n\")\n\t} else {\n\t\tfmt.Print(p, \"\\n\")\n\t}\n";
    src += k + 1 < n ? "\ty, ok := " + next + "(p.a % 7)\n\treturn y + 1, !ok\n}\n" : "\treturn x, true\n}\n";
  }
  return src + "func main() {\n\tfmt.Print(f0(1))\n}\n";
}

TEST(CompileProgram, GivingTheTreeBackChangesNoLine) {
  std::string src = many_functions(4000);
  Kivlexer::lexer lex1(src);
  Kivast::program kept = Kivparser::prog(lex1);
  std::string want = renumbered(Mips::to_string(Compile::tr_prog(kept.decls)));
  Kivlexer::lexer lex2(src);
  Kivast::program given = Kivparser::prog(lex2);
  // the 64 KB to 1 MB blocks are followed by blocks of 2 MB and more
  ASSERT_GE(given.pool->blocks(), 8u);
  EXPECT_EQ(renumbered(Mips::to_string(Compile::tr_prog(std::move(given)))), want);
}

}  // namespace
