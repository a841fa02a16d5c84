// The parser: the trees and locations it builds, printed by a small tree
// printer and compared with expected texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "frontend/kivlexer.hpp"
#include "frontend/kivparser.hpp"

namespace {

using namespace Kivast;

std::string at(const position& p) { return std::to_string(p.line) + ":" + std::to_string(p.offset - p.line_start); }
// The lines of the program being printed.
const line_map* shown_lines = nullptr;
std::string at(const location& l) { return at(shown_lines->at(l.loc_start)) + "-" + at(shown_lines->at(l.loc_end)); }
std::string id(const ident& i) { return i.name + "@" + at(i.loc); }

const char* op_text(binop op) {
  static const char* const texts[] = {"+", "-", "*", "/", "%", "<", "<=", ">", ">=", "==", "!=", "&&", "||"};
  return texts[static_cast<int>(op)];
}

std::string quoted(const std::string& s) {
  static const char hex[] = "0123456789abcdef";
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c >= 32 && c < 127 && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out + "\"";
}

// An expression as form@location; an Eident whose own location differs from
// the expression's (a parenthesised name) also shows it in braces.
std::string ex(expr_ptr e);

std::string ex_list(const expr_list& es) {
  std::string out;
  for (expr_ptr e : es) out += (out.empty() ? "" : ", ") + ex(e);
  return "[" + out + "]";
}

std::string args(const expr_list& es) {
  std::string out;
  for (expr_ptr e : es) out += " " + ex(e);
  return out;
}

std::string form(const expr& e) {
  struct visitor {
    const expr& e;
    std::string operator()(const Enil&) const { return "nil"; }
    std::string operator()(const Eint& i) const { return std::to_string(i.value); }
    std::string operator()(const Ebool& b) const { return b.value ? "true" : "false"; }
    std::string operator()(const Estring& s) const { return quoted(s.value); }
    std::string operator()(const Eunop& u) const { return std::string("(") + (u.op == unop::Uneg ? "-" : "!") + " " + ex(u.e) + ")"; }
    std::string operator()(const Ebinop& b) const { return std::string("(") + op_text(b.op) + " " + ex(b.e1) + " " + ex(b.e2) + ")"; }
    std::string operator()(const Eident& i) const { return i.id.name; }
    std::string operator()(const Edot& d) const { return "(. " + ex(d.e) + " " + id(d.field) + ")"; }
    std::string operator()(const Enew& n) const { return "(new " + n.sname + ")"; }
    std::string operator()(const Ecall& c) const { return "(call " + id(c.f) + args(c.args) + ")"; }
    std::string operator()(const Eprint& p) const { return "(print" + args(p.args) + ")"; }
  };
  return std::visit(visitor{e}, e.edesc);
}

std::string ex(expr_ptr e) {
  std::string out = form(*e) + "@" + at(e->eloc);
  if (const auto* i = std::get_if<Eident>(&e->edesc); i && !(i->id.loc == e->eloc)) out += "{" + at(i->id.loc) + "}";
  return out;
}

std::string ids(const node_list<ident>& is) {
  std::string out;
  for (const ident& i : is) out += (out.empty() ? "" : ", ") + id(i);
  return "[" + out + "]";
}

// One statement per line, children indented by two blanks.
struct printer {
  std::string out;
  int depth = 0;

  void line(const std::string& s) { out += std::string(2 * depth, ' ') + s + "\n"; }
  void nested(const instr_list& body) {
    depth++;
    for (instr_ptr i : body) stmt(*i);
    depth--;
  }
  void labelled(const char* label, const instr_list& body) {
    depth++;
    line(label);
    nested(body);
    depth--;
  }

  void stmt(const instr& i) {
    std::string l = " @" + at(i.iloc);
    struct visitor {
      printer& p;
      const std::string& l;
      void operator()(const Iassign& a) const { p.line("Iassign " + ex_list(a.lhs) + " = " + ex_list(a.rhs) + l); }
      void operator()(const Iincr& a) const { p.line("Iincr " + ex(a.e) + l); }
      void operator()(const Idecr& a) const { p.line("Idecr " + ex(a.e) + l); }
      void operator()(const Iif& a) const {
        p.line("Iif " + ex(a.cond) + l);
        p.labelled("then", a.then_);
        p.labelled("else", a.else_);
      }
      void operator()(const Ifor& a) const {
        p.line("Ifor " + ex(a.cond) + l);
        p.nested(a.body);
      }
      void operator()(const Iblock& a) const {
        p.line("Iblock" + l);
        p.nested(a.body);
      }
      void operator()(const Ivar& a) const {
        p.line("Ivar " + ids(a.ids) + (a.ty ? " " + typ_to_string(*a.ty) : "") + l);
        p.nested(a.init);
      }
      void operator()(const Ireturn& a) const { p.line("Ireturn " + ex_list(a.values) + l); }
      void operator()(const Iexpr& a) const { p.line("Iexpr " + ex(a.e) + l); }
    };
    std::visit(visitor{*this, l}, i.idesc);
  }

  void declaration(const decl& d) {
    if (const auto* s = std::get_if<Dstruct>(&d)) {
      line("Dstruct " + id(s->s.sname));
      for (const auto& [f, t] : s->s.fields) line("  " + id(f) + " " + typ_to_string(t));
      return;
    }
    const func_decl& f = std::get<Dfunc>(d).f;
    line("Dfunc " + id(f.fname));
    for (const auto& [a, t] : f.params) line("  param " + id(a) + " " + typ_to_string(t));
    for (const typ& t : f.results) line("  result " + typ_to_string(t));
    nested(f.body);
  }
};

std::string print_program(const program& p) {
  printer pr;
  shown_lines = p.lines.get();
  pr.line(std::string("imports_fmt ") + (p.imports_fmt ? "true" : "false"));
  for (const decl& d : p.decls) pr.declaration(d);
  return pr.out;
}

std::string print_tree(std::string_view src) {
  Kivlexer::lexer lex(src);
  return print_program(Kivparser::prog(lex));
}

TEST(KivparserTest, Declarations) {
  EXPECT_EQ(print_tree("package main\n"
                       "import \"fmt\"\n"
                       "type P struct { x, y int; next *P }\n"
                       "func f(a, b int, s string,) (int, bool,) {}\n"
                       "func g() int { return 1 }\n"
                       "type E struct {\n}"),
            "imports_fmt true\n"
            "Dstruct P@3:5-3:6\n"
            "  x@3:16-3:17 int\n"
            "  y@3:19-3:20 int\n"
            "  next@3:26-3:30 *P\n"
            "Dfunc f@4:5-4:6\n"
            "  param a@4:7-4:8 int\n"
            "  param b@4:10-4:11 int\n"
            "  param s@4:17-4:18 string\n"
            "  result int\n"
            "  result bool\n"
            "Dfunc g@5:5-5:6\n"
            "  result int\n"
            "  Ireturn [1@5:22-5:23] @5:15-5:23\n"
            "Dstruct E@6:5-6:6\n");
  EXPECT_EQ(print_tree("package main"), "imports_fmt false\n");
}

// Declarations, the three-part loop (its body a block followed by the post
// statement), loops without condition, else-if chains.
TEST(KivparserTest, StatementsAndRewrittenForms) {
  EXPECT_EQ(print_tree("package main\n"
                       "func main() {\n"
                       "\tvar x, y int = 1, 2\n"
                       "\tz := x\n"
                       "\tx, y = y, x,;\n"
                       "\tfor i := 0; i < 3; i++ { i := 1 }\n"
                       "\tfor { }\n"
                       "\tfor c { x-- }\n"
                       "\tif a { } else if b { } else { z = 1 }\n"
                       "\treturn\n"
                       "\t{ f(x,) }\n"
                       "\tfor ; c; { var s *P }\n"
                       "}\n"),
            "imports_fmt false\n"
            "Dfunc main@2:5-2:9\n"
            "  Ivar [x@3:5-3:6, y@3:8-3:9] int @3:1-3:20\n"
            "    Iassign [x@3:5-3:6, y@3:8-3:9] = [1@3:16-3:17, 2@3:19-3:20] @3:1-3:20\n"
            "  Ivar [z@4:1-4:2] @4:1-4:7\n"
            "    Iassign [z@4:1-4:2] = [x@4:6-4:7] @4:1-4:7\n"
            "  Iassign [x@5:1-5:2, y@5:4-5:5] = [y@5:8-5:9, x@5:11-5:12] @5:1-5:13\n"
            "  Iblock @6:1-6:34\n"
            "    Ivar [i@6:5-6:6] @6:5-6:11\n"
            "      Iassign [i@6:5-6:6] = [0@6:10-6:11] @6:5-6:11\n"
            "    Ifor (< i@6:13-6:14 3@6:17-6:18)@6:13-6:18 @6:1-6:34\n"
            "      Iblock @6:24-6:34\n"
            "        Ivar [i@6:26-6:27] @6:26-6:32\n"
            "          Iassign [i@6:26-6:27] = [1@6:31-6:32] @6:26-6:32\n"
            "      Iincr i@6:20-6:21 @6:20-6:23\n"
            "  Ifor true@7:1-7:8 @7:1-7:8\n"
            "  Ifor c@8:5-8:6 @8:1-8:14\n"
            "    Idecr x@8:9-8:10 @8:9-8:12\n"
            "  Iif a@9:4-9:5 @9:1-9:38\n"
            "    then\n"
            "    else\n"
            "      Iif b@9:18-9:19 @9:15-9:38\n"
            "        then\n"
            "        else\n"
            "          Iassign [z@9:31-9:32] = [1@9:35-9:36] @9:31-9:36\n"
            "  Ireturn [] @10:1-10:7\n"
            "  Iblock @11:1-11:10\n"
            "    Iexpr (call f@11:3-11:4 x@11:5-11:6)@11:3-11:8 @11:3-11:8\n"
            "  Iblock @12:1-12:22\n"
            "    Ifor c@12:7-12:8 @12:1-12:22\n"
            "      Iblock @12:10-12:22\n"
            "        Ivar [s@12:16-12:17] *P @12:12-12:20\n");
}

// Precedence and associativity, parentheses (the inner description with the
// span of the parentheses), the print form, and := on a parenthesised name.
TEST(KivparserTest, ExpressionsAndLocations) {
  EXPECT_EQ(print_tree("package main\n"
                       "import \"fmt\"\n"
                       "func main() {\n"
                       "\tfmt.Print(-a * b, !a == b, a || b && c)\n"
                       "\tx = (a + (b)) - -p.next.x % 2\n"
                       "\t(fmt).Print()\n"
                       "\ty = new(P) != nil && \"s\" == t\n"
                       "\tz := a - b - c + d\n"
                       "\t(x), p.f = 1, \"a\\tb\"\n"
                       "\t(x) := fmt.Print\n"
                       "}\n"),
            "imports_fmt true\n"
            "Dfunc main@3:5-3:9\n"
            "  Iexpr (print (* (- a@4:12-4:13)@4:11-4:13 b@4:16-4:17)@4:11-4:17"
            " (== (! a@4:20-4:21)@4:19-4:21 b@4:25-4:26)@4:19-4:26"
            " (|| a@4:28-4:29 (&& b@4:33-4:34 c@4:38-4:39)@4:33-4:39)@4:28-4:39)@4:1-4:40 @4:1-4:40\n"
            "  Iassign [x@5:1-5:2] = [(- (+ a@5:6-5:7 b@5:10-5:13{5:11-5:12})@5:5-5:14"
            " (% (- (. (. p@5:18-5:19 next@5:20-5:24)@5:18-5:24 x@5:25-5:26)@5:18-5:26)@5:17-5:26"
            " 2@5:29-5:30)@5:17-5:30)@5:5-5:30] @5:1-5:30\n"
            "  Iexpr (print)@6:1-6:14 @6:1-6:14\n"
            "  Iassign [y@7:1-7:2] = [(&& (!= (new P)@7:5-7:11 nil@7:15-7:18)@7:5-7:18"
            " (== \"s\"@7:22-7:25 t@7:29-7:30)@7:22-7:30)@7:5-7:30] @7:1-7:30\n"
            "  Ivar [z@8:1-8:2] @8:1-8:19\n"
            "    Iassign [z@8:1-8:2] = [(+ (- (- a@8:6-8:7 b@8:10-8:11)@8:6-8:11 c@8:14-8:15)@8:6-8:15"
            " d@8:18-8:19)@8:6-8:19] @8:1-8:19\n"
            "  Iassign [x@9:1-9:4{9:2-9:3}, (. p@9:6-9:7 f@9:8-9:9)@9:6-9:9]"
            " = [1@9:12-9:13, \"a\\x09b\"@9:15-9:21] @9:1-9:21\n"
            "  Ivar [x@10:2-10:3] @10:1-10:17\n"
            "    Iassign [x@10:2-10:3] = [(. fmt@10:8-10:11 Print@10:12-10:17)@10:8-10:17] @10:1-10:17\n");
}

TEST(KivparserTest, LongChainsAreLeftAssociative) {
  std::string src = "package main\nfunc main() {\n\tx = 1";
  for (int i = 0; i < 2000; i++) src += " - 1";
  src += "\n}\n";
  Kivlexer::lexer lex(src);
  program p = Kivparser::prog(lex);
  const auto& body = std::get<Dfunc>(p.decls[0]).f.body;
  expr_ptr e = std::get<Iassign>(body[0]->idesc).rhs[0];
  int depth = 0;
  while (const auto* b = std::get_if<Ebinop>(&e->edesc)) {
    EXPECT_TRUE(std::holds_alternative<Eint>(b->e2->edesc));
    e = b->e1;
    depth++;
  }
  EXPECT_EQ(depth, 2000);
}


// Nesting deeper than the stack allows (this test runs on the main thread's
// ordinary stack) ends in an internal failure, never in a crash; prefix
// operators are counted in a loop, so any number of them is fine.
TEST(KivparserTest, NestingBeyondTheStack) {
  auto parse_repeated = [](const std::string& head, const std::string& unit) {
    std::string src = "package main\nfunc main() {\n" + head;
    for (int i = 0; i < 1000000; i++) src += unit;
    Kivlexer::lexer lex(src);
    Kivparser::prog(lex);
  };
  EXPECT_THROW(parse_repeated("x := ", "("), Kivast::Failure);
  EXPECT_THROW(parse_repeated("", "{"), Kivast::Failure);
  EXPECT_THROW(parse_repeated("", "if a {} else "), Kivast::Failure);
  EXPECT_THROW(parse_repeated("x := ", "- "), Kivparser::Error);
}

// ---- parsing in parts ----

// Runs `body` with KIVC_THREADS set to `threads` (unset for 0).
template <class F>
void with_threads(int threads, F body) {
  if (threads > 0) {
    setenv("KIVC_THREADS", std::to_string(threads).c_str(), 1);
  } else {
    unsetenv("KIVC_THREADS");
  }
  body();
  unsetenv("KIVC_THREADS");
}

// The cuts of src into `parts`, each checked to be the start of a line that
// begins a declaration, with its line counted from the start.
std::vector<position> checked_cuts(const std::string& src, unsigned parts) {
  std::vector<position> at = Kivparser::cuts(src, parts);
  for (size_t k = 0; k < at.size(); k++) {
    const position& p = at[k];
    EXPECT_EQ(p.offset, p.line_start);
    EXPECT_EQ(src[p.offset - 1], '\n');
    std::string head = src.substr(p.offset, 5);
    EXPECT_TRUE(head == "func " || head == "type ") << head;
    EXPECT_EQ(p.line, 1 + std::count(src.begin(), src.begin() + p.offset, '\n'));
    if (k > 0) {
      EXPECT_LT(at[k - 1].offset, p.offset);
    }
  }
  EXPECT_LT(at.size(), parts);
  return at;
}

// The first lines of the cuts of src into `parts`.
std::vector<int> cut_lines(const std::string& src, unsigned parts) {
  std::vector<int> lines;
  for (const position& p : checked_cuts(src, parts)) lines.push_back(p.line);
  return lines;
}

// Parses src sequentially, in parts (every number of parts up to 8, on 1 to
// 3 threads) and as a whole on worker threads: the trees, positions
// included, and the lexer's final state are the same.
void expect_same_in_parts(const std::string& src) {
  program whole;
  Kivlexer::lexer seq(src);
  with_threads(1, [&] { whole = Kivparser::prog(seq); });
  std::string expected = print_program(whole);
  for (unsigned parts = 2; parts <= 8; parts++) {
    std::vector<position> at = checked_cuts(src, parts);
    Kivlexer::lexer lex(src);
    std::optional<program> p = Kivparser::prog_in_parts(lex, at, 1 + parts % 3);
    ASSERT_TRUE(p) << parts << " parts";
    EXPECT_EQ(print_program(*p), expected) << parts << " parts";
    EXPECT_EQ(p->imports_fmt, whole.imports_fmt);
    EXPECT_EQ(lex.start_p(), seq.start_p());
    EXPECT_EQ(lex.end_p(), seq.end_p());
  }
  // the whole parse on worker threads: the parts parsed while the source is
  // still being scanned for cuts
  for (int threads : {2, 3, 8}) {
    Kivlexer::lexer lex(src);
    program p;
    with_threads(threads, [&] { p = Kivparser::prog(lex); });
    EXPECT_EQ(print_program(p), expected) << threads << " threads";
    EXPECT_EQ(lex.start_p(), seq.start_p());
    EXPECT_EQ(lex.end_p(), seq.end_p());
  }
}

// A program of n functions, each with a struct before it.
std::string functions(int n, const std::string& eol = "\n") {
  std::string src = "package main" + eol + "import \"fmt\"" + eol;
  for (int i = 0; i < n; i++) {
    std::string k = std::to_string(i);
    src += "type S" + k + " struct {" + eol + "\ta, b int" + eol + "}" + eol;
    src += "func f" + k + "(x int) int {" + eol + "\tfmt.Print(x, \"" + k + "\")" + eol + "\treturn x + " + k + eol + "}" +
           eol;
  }
  return src;
}

TEST(KivparserPartsTest, CutsAtDeclarationsNearEqualShares) {
  std::string src = functions(40);
  std::vector<position> at = checked_cuts(src, 4);
  ASSERT_EQ(at.size(), 3u);
  for (size_t k = 0; k < at.size(); k++) {
    size_t share = src.size() / 4 * (k + 1);
    EXPECT_GE(static_cast<size_t>(at[k].offset), share);
    EXPECT_LT(static_cast<size_t>(at[k].offset), share + 60);
  }
  expect_same_in_parts(src);
  expect_same_in_parts(functions(3));
}

TEST(KivparserPartsTest, NoCutsWithoutDeclarationLines) {
  EXPECT_TRUE(cut_lines("", 4).empty());
  EXPECT_TRUE(cut_lines("package main\n", 4).empty());
  EXPECT_TRUE(cut_lines("package main\nfunc main() {}\n", 1).empty());
  EXPECT_TRUE(cut_lines("package main\n  func f() {}\n\tfunc g() {}\nfunc\th() {}\nfuncs()\n", 4).empty());
  std::string one = "package main\nfunc main() {\n";
  for (int i = 0; i < 100; i++) one += "\tx := " + std::to_string(i) + "\n";
  one += "}\n";
  EXPECT_TRUE(cut_lines(one, 8).empty());
}

// Lines that look like declarations inside a block comment, after a string
// holding a comment's opening, after a line comment holding one.
TEST(KivparserPartsTest, CutsNeverInsideCommentsOrStrings) {
  std::string src =
      "package main\n"                                   // 1
      "/* a comment\n"                                   // 2
      "func hidden() {\n"                                // 3
      "type Hidden struct {}\n"                          // 4
      "*/\n"                                             // 5
      "func a() { s := \"/*\"; t := \"x\\\"/*\" }\n"        // 6
      "func b() { s := \"\\\\\" /* open\n"                  // 7
      "func hidden2() {}\n"                              // 8
      "*/ }\n"                                           // 9
      "// /* not a comment's start\n"                    // 10
      "func c() { s := \"\\nfunc \\ntype \" }\n"             // 11
      "func d() { x := 1 / 2 /* */ // \"\n"               // 12
      "}\n"                                              // 13
      "type e struct { a int }\n"                        // 14
      "func f() {}";                                     // 15
  std::vector<int> all = cut_lines(src, 64);
  EXPECT_EQ(all, (std::vector<int>{6, 7, 11, 12, 14, 15}));
  expect_same_in_parts(src);
}

TEST(KivparserPartsTest, CarriageReturnLineEnds) {
  std::string src = functions(10, "\r\n");
  EXPECT_EQ(cut_lines(src, 3).size(), 2u);
  expect_same_in_parts(src);
}

// The scan starts with no literal open: a first byte that is not a quote
// opens none (a backslash there once made the scan read before the source),
// and a comment opened on the first line hides the declarations in it.
TEST(KivparserPartsTest, FirstLine) {
  EXPECT_EQ(cut_lines("\\\"x\nfunc f() {}\nfunc g() {}\n", 8), (std::vector<int>{2, 3}));
  EXPECT_EQ(cut_lines("\\\"\n\nfunc main() {\n\tnil.x\n}\n", 8), (std::vector<int>{3}));
  EXPECT_TRUE(cut_lines("package main /* \"\nfunc f() {}\n*/\n", 8).empty());
  expect_same_in_parts("package main /* \"\nfunc f() {}\n*/\nfunc g() {}\nfunc h() {}\n");
}

// An unterminated comment or literal before a declaration line: no cut
// after it is inside a comment, and the error is that of one whole parse.
TEST(KivparserPartsTest, UnterminatedLexemes) {
  EXPECT_TRUE(cut_lines("package main\n/* open\nfunc f() {}\nfunc g() {}\n", 8).empty());
  EXPECT_EQ(cut_lines("package main\nfunc f() { s := \"open\nfunc g() {}\n", 8), (std::vector<int>{2, 3}));
}

// A cut that is not a declaration boundary, a part that fails, a wrong
// header: the parts give no tree, and prog reports the error (and leaves
// the lexer) as one whole parse does.
TEST(KivparserPartsTest, FailuresAreThoseOfOneParse) {
  std::string comment = "package main\nfunc f() {}\n/*\nfunc g() {}\n*/\nfunc h() {}\n";
  position inside{4, 28, 28};
  ASSERT_EQ(comment.substr(28, 5), "func ");
  Kivlexer::lexer lex(comment);
  EXPECT_FALSE(Kivparser::prog_in_parts(lex, {inside}, 2));
  expect_same_in_parts(comment);

  auto error_of = [](const std::string& src, int threads) {
    Kivlexer::lexer lex(src);
    std::string out;
    with_threads(threads, [&] {
      try {
        Kivparser::prog(lex);
        out = "ok";
      } catch (const Kivparser::Error&) {
        out = "syntax";
      } catch (const Kivlexer::Error& e) {
        out = e.msg;
      }
    });
    return out + "@" + at(lex.start_p()) + "-" + at(lex.end_p()) + "/" + std::to_string(lex.end_p().offset);
  };
  std::string body = functions(30);
  std::vector<std::string> faulty = {
      body + "func bad( {}\n",
      functions(3) + "func bad() { x := 1 +; }\n" + body,
      body.substr(0, body.size() / 2) + "func bad() { s := \"\\q\" }\n" + body.substr(body.size() / 2),
      body + "func tail() { # }\n",
      "package other\n" + body.substr(13),
      "package main\nimport \"os\"\n" + body.substr(26),
      body + "/* unterminated\nfunc x() {}\n",
      body + "func (x int) {}\n",
      body + "var x int\n",
  };
  for (const std::string& src : faulty) {
    std::string expected = error_of(src, 1);
    EXPECT_NE(expected.substr(0, 2), "ok");
    for (int threads : {2, 3, 8}) EXPECT_EQ(error_of(src, threads), expected) << threads;
  }
  EXPECT_EQ(error_of(body, 5), error_of(body, 1));
}

// Pools drawing their blocks from a shared source go on in blocks of their
// own once it is used up; every node and list keeps its value.
TEST(KivparserPartsTest, PoolsSharingABlock) {
  block_source source(4 * block_source::slice);
  node_pool a, b;
  a.draw_from(&source);
  b.draw_from(&source);
  std::vector<expr_ptr> made;
  std::vector<node_list<expr_ptr>> lists;
  for (int64_t i = 0; i < 20000; i++) {
    node_pool& p = i % 2 ? a : b;
    made.push_back(p.make_expr(Eint{i}, location{}));
    lists.push_back(p.make_list(&made.back(), 1));
  }
  std::string name(100000, 'x');
  EXPECT_EQ(a.make_str(name), name);
  for (int64_t i = 0; i < 20000; i++) {
    EXPECT_EQ(std::get<Eint>(made[i]->edesc).value, i);
    EXPECT_EQ(lists[i][0], made[i]);
  }
}

}  // namespace
