// The code generator on parsed programs: label numbering orders, function
// labels, repeated declarations, and trees the type checker would reject.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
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

// The text with its generated labels renumbered from the program's first
// ones: jump labels from print_bool's, string labels from "true"'s (the
// first of each kind in the text), so that programs compiled one after the
// other in this process compare.
std::string relative(const std::string& text) {
  const std::string kinds[2] = {"_label_", "__str_"};
  long base[2] = {-1, -1};
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    size_t best = std::string::npos;
    int k = 0;
    for (int i = 0; i < 2; i++) {
      size_t f = text.find(kinds[i], at);
      if (f < best) {
        best = f;
        k = i;
      }
    }
    if (best == std::string::npos) break;
    size_t digits = best + kinds[k].size();
    size_t end = digits;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') end++;
    out.append(text, at, digits - at);
    if (end > digits) {
      long n = std::stol(text.substr(digits, end - digits));
      if (base[k] < 0) base[k] = n;
      out += std::to_string(n - base[k]);
    }
    at = end;
  }
  out.append(text, at, std::string::npos);
  return out;
}

// A program of many functions: labels in each, strings first used in
// different functions and shared between them, a field pointer printed
// (the hex routine, translated last), a function declared twice.
std::string many_functions() {
  std::string b = "type S struct { n int; s string; next *S }\n";
  for (int i = 0; i < 40; i++) {
    std::string f = "f" + std::to_string(i);
    b += "func " + f + "(x int) int { if x > " + std::to_string(i) + " { fmt.Print(\"s" + std::to_string(i % 7) +
         "\") } else { for x < 3 { x++ } }; var s string; fmt.Print(s, \"shared\", x > 1 && x < 9); return x }\n";
    if (i % 13 == 5) b += "func " + f + "(x int) int { fmt.Print(\"again\"); return x + 1 }\n";
    if (i == 20) b += "func g() { p := new(S); p.next = p; fmt.Print(p, \"s3\") }\n";
  }
  b += "func main() { fmt.Print(f0(1), \"\\n\"); g() }\n";
  return b;
}

// The code of a program translated in parts on worker threads is the code
// of one sequential translation, and the process-wide counters advance by
// as much.
TEST(CompileParts, GroupsOnWorkerThreadsGiveTheSequentialText) {
  std::string body = many_functions();
  unsetenv("KIVC_THREADS");
  std::string seq = compile(body);
  std::string next_after_seq = compile("func main() { if true { fmt.Print(\"n\") } }\n");
  long seq_to_next = std::stol(next_after_seq.substr(next_after_seq.find("_label_") + 7)) -
                     std::stol(seq.substr(seq.find("_label_") + 7));
  long seq_str_to_next = std::stol(next_after_seq.substr(next_after_seq.find("__str_") + 6)) -
                         std::stol(seq.substr(seq.find("__str_") + 6));
  EXPECT_NE(seq.find("print.hex"), std::string::npos);
  for (int threads : {2, 3, 5, 8, 64}) {
    setenv("KIVC_THREADS", std::to_string(threads).c_str(), 1);
    std::string par = compile(body);
    unsetenv("KIVC_THREADS");
    EXPECT_EQ(relative(par), relative(seq)) << threads;
    std::string next = compile("func main() { if true { fmt.Print(\"n\") } }\n");
    EXPECT_EQ(std::stol(next.substr(next.find("_label_") + 7)) - std::stol(par.substr(par.find("_label_") + 7)),
              seq_to_next)
        << threads;
    EXPECT_EQ(std::stol(next.substr(next.find("__str_") + 6)) - std::stol(par.substr(par.find("__str_") + 6)),
              seq_str_to_next)
        << threads;
    EXPECT_EQ(relative(next), relative(next_after_seq));
  }
}

}  // namespace
