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

// Parses small sources and prints the trees as text with locations, so that a whole tree is
// compared with one expected listing. print_tree lexes and parses, then print_program sets
// shown_lines to the program's line map before it walks the declarations. The location helpers
// read that borrowed pointer, so it must be set for each program before anything of it is printed.
// Statements are walked by printer, which hands expressions to ex; ex and form call each other
// down to the leaves. The last two tests skip the printer: one descends a tree in a loop, the
// other expects exceptions.
std::string at(const position& p) { return std::to_string(p.line) + ":" + std::to_string(p.offset - p.line_start); }
// The lines of the program being printed.
const line_map* shown_lines = nullptr;
std::string at(const location& l) { return at(shown_lines->at(l.loc_start)) + "-" + at(shown_lines->at(l.loc_end)); }
std::string id(const ident& i) { return i.name + "@" + at(i.loc); }

const char* op_text(binop op) {
  // Indexed by the enumerator's value, so the order must follow the declaration of binop; an
  // operator added there needs its text here.
  static const char* const texts[] = {"+", "-", "*", "/", "%", "<", "<=", ">", ">=", "==", "!=", "&&", "||"};
  return texts[static_cast<int>(op)];
}

std::string quoted(const std::string& s) {
  static const char hex[] = "0123456789abcdef";
  std::string out = "\"";
  // The byte is taken as unsigned so that the shift below yields an index from 0 to 15: c3 gives
  // 12 and 3, printed as \xc3.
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

// The blank comes before each argument, so an empty list adds nothing and a print without
// arguments reads "(print)".
std::string args(const expr_list& es) {
  std::string out;
  for (expr_ptr e : es) out += " " + ex(e);
  return out;
}

// Writes e without its own location, which ex adds; operands go back through ex and so carry
// theirs. The visitor has no catch-all, so a new form of expression does not compile until it is
// given a text here.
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
  // For (b) written at 5:10-5:13 the name itself lies at 5:11-5:12, which prints as
  // b@5:10-5:13{5:11-5:12}.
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
  // The depth is put back afterwards, so the next statement lines up with the parent again.
  void nested(const instr_list& body) {
    depth++;
    for (instr_ptr i : body) stmt(*i);
    depth--;
  }
  // The label goes one level below its statement and the body two: with Iif at two blanks, "then"
  // has four and its statements six. An empty body still prints its label.
  void labelled(const char* label, const instr_list& body) {
    depth++;
    line(label);
    nested(body);
    depth--;
  }

  void stmt(const instr& i) {
    std::string l = " @" + at(i.iloc);
    // A local class cannot use the variables of the function around it, so the printer and the
    // location suffix are handed in as references.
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
        // A null ty means that no type was written, as in z := x, and none is printed. The
        // initialising assignment is a child of the declaration and follows one level deeper.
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
      // Fields are indented by hand because depth is still 0 at a declaration; only the body of a
      // function goes through nested.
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
  // Must come before the declarations are printed, since their names already need the line map.
  shown_lines = p.lines.get();
  pr.line(std::string("imports_fmt ") + (p.imports_fmt ? "true" : "false"));
  for (const decl& d : p.decls) pr.declaration(d);
  return pr.out;
}

std::string print_tree(std::string_view src) {
  Kivlexer::lexer lex(src);
  // The program returned by the parser is a temporary that lives until print_program has returned,
  // so the tree and its line map stay valid while they are printed.
  return print_program(Kivparser::prog(lex));
}

// Names that share a type, as in x, y int, become separate entries with that type. Trailing commas
// in parameters and results leave no trace in the tree, and the last declaration ends the source
// without a newline.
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
  // The three-part loop gives its outer Iblock and its Ifor the same span, 6:1-6:34. The written
  // body keeps a block of its own, so the i declared there does not hide the loop's i from i++,
  // which stands outside that block. A missing condition becomes true with the span of the whole
  // loop. The loop with only a condition between semicolons still gets the outer block. A trailing
  // comma counts in the assignment's span: it ends at 5:13, after the comma in column 12.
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
  // Field access binds tighter than the prefix minus, and that tighter than %, so -p.next.x % 2 is
  // a remainder whose left operand is the negation. (fmt).Print() is still a print, while
  // fmt.Print without a call stays a field access. The source holds a backslash and a t inside the
  // string; its value holds a tab, shown as \x09. In (x) := the declared name keeps its inner span
  // 10:2-10:3, though the statement starts at 10:1.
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
  // Goes down the left operands in a loop, so the check itself needs no deep stack. Each right
  // operand must be a literal; a chain grouped to the right would fail there at once.
  while (const auto* b = std::get_if<Ebinop>(&e->edesc)) {
    EXPECT_TRUE(std::holds_alternative<Eint>(b->e2->edesc));
    e = b->e1;
    depth++;
  }
  // One node for each " - 1"; the walk ends at the leading 1, which is not an operator.
  EXPECT_EQ(depth, 2000);
}


// Nesting deeper than the stack allows (this test runs on the main thread's
// ordinary stack) ends in an internal failure, never in a crash; prefix
// operators are counted in a loop, so any number of them is fine.
TEST(KivparserTest, NestingBeyondTheStack) {
  // Repeats unit a million times after head and closes nothing, so the input is never a complete
  // program; which exception comes out tells how far the parser got.
  auto parse_repeated = [](const std::string& head, const std::string& unit) {
    std::string src = "package main\nfunc main() {\n" + head;
    for (int i = 0; i < 1000000; i++) src += unit;
    Kivlexer::lexer lex(src);
    Kivparser::prog(lex);
  };
  // Three separate ways to nest: parentheses in an expression, blocks, and else-if chains.
  EXPECT_THROW(parse_repeated("x := ", "("), Kivast::Failure);
  EXPECT_THROW(parse_repeated("", "{"), Kivast::Failure);
  EXPECT_THROW(parse_repeated("", "if a {} else "), Kivast::Failure);
  // The input ends where an operand is due, so an ordinary syntax error shows that all the
  // operators were read without running out of stack. The blank in the unit keeps two minus signs
  // from being read as the decrement.
  EXPECT_THROW(parse_repeated("x := ", "- "), Kivparser::Error);
}

}  // namespace
