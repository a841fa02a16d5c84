// A recursive-descent parser with one token of lookahead. It reads a token
// only when the previous one has been accepted, and raises Error while the
// offending token is the last one read, so every syntax error is reported at
// the first token that cannot continue a program; the checks on complete
// phrases (the left side of :=, the print call, package and import) run once
// the token after the phrase has been read.
#include "kivparser.hpp"

#include "workers.hpp"

#include <pthread.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kivparser {

namespace {

using namespace Kivast;
using Kivlexer::tok;

// Binary operators by priority (0: not a binary operator).
int priority(tok t) {
  switch (t) {
    case tok::OR: return 1;
    case tok::AND: return 2;
    case tok::EQ: case tok::NEQ: case tok::LT: case tok::LE: case tok::GT: case tok::GE: return 3;
    case tok::PLUS: case tok::MINUS: return 4;
    case tok::STAR: case tok::DIV: case tok::MOD: return 5;
    default: return 0;
  }
}
constexpr int comparison_priority = 3;  // non-associative

binop binop_of(tok t) {
  switch (t) {
    case tok::PLUS: return binop::Badd;
    case tok::MINUS: return binop::Bsub;
    case tok::STAR: return binop::Bmul;
    case tok::DIV: return binop::Bdiv;
    case tok::MOD: return binop::Bmod;
    case tok::EQ: return binop::Beq;
    case tok::NEQ: return binop::Bneq;
    case tok::LT: return binop::Blt;
    case tok::LE: return binop::Ble;
    case tok::GT: return binop::Bgt;
    case tok::GE: return binop::Bge;
    case tok::AND: return binop::Band;
    default: return binop::Bor;
  }
}

bool starts_expr(tok t) {
  switch (t) {
    case tok::INT: case tok::STRING: case tok::TRUE: case tok::FALSE: case tok::NIL: case tok::NEW:
    case tok::LPAR: case tok::IDENT: case tok::MINUS: case tok::NOT:
      return true;
    default:
      return false;
  }
}

// The stack the parser lets its recursion use: half of the thread's stack
// (the later phases recurse over the same depth), at most 2 GiB.
intptr_t stack_budget() {
  size_t size = size_t{8} << 20;
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    void* addr = nullptr;
    if (pthread_attr_getstack(&attr, &addr, &size) != 0) size = size_t{8} << 20;
    pthread_attr_destroy(&attr);
  }
  return static_cast<intptr_t>(std::min(size / 2, size_t{2} << 30));
}

intptr_t frame_address() { return reinterpret_cast<intptr_t>(__builtin_frame_address(0)); }

bool starts_type(tok t) { return t == tok::INT1 || t == tok::BOOL || t == tok::STRING1 || t == tok::STAR; }

class parser {
 public:
  parser(Kivlexer::lexer& lex, node_pool& pool)
      : lex_(lex), pool_(pool), stack_top_(frame_address()), stack_budget_(stack_budget()) {
    read();
  }

  // prog: PACKAGE IDENT SEMI [IMPORT STRING SEMI] decl* EOF
  program prog() {
    program p;
    bool named = header(p);
    decls(p.decls);
    if (!named) fail();
    return p;
  }

  // PACKAGE IDENT SEMI [IMPORT STRING SEMI]; sets p.imports_fmt. Whether the
  // package is main and the import "fmt" is checked at the end of the
  // program, so it is returned.
  bool header(program& p) {
    expect(tok::PACKAGE);
    str_ref name = ident_().name;
    expect(tok::SEMI);
    bool is_fmt = true;  // no import: as if "fmt"
    if (la_.kind == tok::IMPORT) {
      advance();
      if (la_.kind != tok::STRING) fail();
      is_fmt = la_.text == "fmt";
      advance();
      expect(tok::SEMI);
      p.imports_fmt = true;
    }
    return name == "main" && is_fmt;
  }

  // decl* EOF
  void decls(std::vector<decl>& out) {
    while (la_.kind == tok::TYPE || la_.kind == tok::FUNC) out.push_back(decl_());
    if (la_.kind != tok::EOF_) fail();
  }

 private:
  // ---- tokens ----
  // The lookahead is always the last token read, so the lexer's current
  // lexeme is its span.
  void read() { la_ = lex_.next(); }
  const position& la_start() const { return lex_.start_p(); }
  // Accepts the lookahead and reads the next token (none after EOF).
  void advance() {
    prev_end_ = lex_.end_p();
    if (la_.kind != tok::EOF_) read();
  }
  [[noreturn]] static void fail() { throw Error{}; }
  void expect(tok k) {
    if (la_.kind != k) fail();
    advance();
  }
  location from(const position& start) const { return from(start.offset); }
  location from(int32_t start) const { return location{start, prev_end_.offset}; }

  // Called on every level of nested statements and expressions: input nested
  // beyond the stack's capacity is an internal failure, not a crash.
  void guard_depth() const {
    if (stack_top_ - frame_address() > stack_budget_) throw Kivast::Failure{"nesting too deep"};
  }

  // ---- declarations ----
  // decl: TYPE ident STRUCT BEGIN field_groups END SEMI
  //     | FUNC ident LPAR params_opt RPAR return_opt bloc SEMI
  decl decl_() {
    if (la_.kind == tok::TYPE) {
      advance();
      struct_decl s{ident_(), {}};
      expect(tok::STRUCT);
      expect(tok::BEGIN);
      bindings_.clear();
      field_groups(bindings_);
      s.fields = pool_.make_list(bindings_.data(), bindings_.size());
      expect(tok::END);
      expect(tok::SEMI);
      return Dstruct{std::move(s)};
    }
    expect(tok::FUNC);
    func_decl f{ident_(), {}, {}, {}};
    expect(tok::LPAR);
    bindings_.clear();
    params_opt(bindings_);
    f.params = pool_.make_list(bindings_.data(), bindings_.size());
    expect(tok::RPAR);
    types_.clear();
    return_opt(types_);
    f.results = pool_.make_list(types_.data(), types_.size());
    f.body = bloc().first;
    expect(tok::SEMI);
    return Dfunc{std::move(f)};
  }

  // ident: IDENT
  ident ident_() {
    if (la_.kind != tok::IDENT) fail();
    position start = la_start();
    str_ref name(la_.text.data(), la_.text.size());  // a view of the source
    advance();
    return ident{from(start), name};
  }

  // idents1: ident (COMMA ident)*, pushed on the name stack; returns the
  // stack's size before them
  size_t idents1() {
    size_t base = idents_.size();
    idents_.push_back(ident_());
    while (la_.kind == tok::COMMA) {
      advance();
      idents_.push_back(ident_());
    }
    return base;
  }

  // varstyp: idents1 kivtype, appended to `out` as (ident, type) pairs
  void varstyp(std::vector<binding>& out) {
    size_t base = idents1();
    typ t = kivtype();
    for (size_t k = base; k < idents_.size(); k++) out.push_back(binding{idents_[k], t});
    idents_.resize(base);
  }

  // field_groups: (varstyp (SEMI varstyp)* [SEMI])?   -- before END
  void field_groups(std::vector<binding>& out) {
    while (la_.kind == tok::IDENT) {
      varstyp(out);
      if (la_.kind != tok::SEMI) return;
      advance();
    }
  }

  // params_opt: (varstyp (COMMA varstyp)* [COMMA])?   -- before RPAR
  void params_opt(std::vector<binding>& out) {
    while (la_.kind == tok::IDENT) {
      varstyp(out);
      if (la_.kind != tok::COMMA) return;
      advance();
    }
  }

  // return_opt: (empty) | kivtype | LPAR kivtype (COMMA kivtype)* [COMMA] RPAR
  void return_opt(std::vector<typ>& out) {
    if (starts_type(la_.kind)) {
      out.push_back(kivtype());
      return;
    }
    if (la_.kind != tok::LPAR) return;
    advance();
    out.push_back(kivtype());
    while (la_.kind == tok::COMMA) {
      advance();
      if (!starts_type(la_.kind)) break;
      out.push_back(kivtype());
    }
    expect(tok::RPAR);
  }

  // kivtype: INT1 | BOOL | STRING1 | STAR IDENT
  typ kivtype() {
    tok k = la_.kind;
    if (k == tok::STAR) {
      advance();
      return Tptr{ident_().name};
    }
    if (k != tok::INT1 && k != tok::BOOL && k != tok::STRING1) fail();
    advance();
    if (k == tok::INT1) return Tint{};
    if (k == tok::BOOL) return Tbool{};
    return Tstring{};
  }

  // ---- lists ----
  // The items pushed on `stack` since it had `base` of them, copied into the
  // pool as one list. Lists nest, so each one is complete before the
  // enclosing one pushes again.
  template <class T>
  node_list<T> take(std::vector<T>& stack, size_t base) {
    node_list<T> l = pool_.make_list(stack.data() + base, stack.size() - base);
    stack.resize(base);
    return l;
  }
  // The first n of `items` as a list in the pool.
  template <class T, size_t N>
  node_list<T> list_of(const T (&items)[N], size_t n = N) {
    return pool_.make_list(items, n);
  }

  // ---- statements ----
  template <class D>
  instr_ptr mk_i(location l, D&& d) {
    return pool_.make_instr(std::forward<D>(d), l);
  }
  expr_ptr mk_var(const ident& id) { return pool_.make_expr(Eident{id}, id.loc); }
  expr_ptr mk_var(ident&& id) {
    location l = id.loc;
    return pool_.make_expr(Eident{std::move(id)}, l);
  }
  expr_ptr mk_bool(location l, bool b) { return pool_.make_expr(Ebool{b}, l); }

  // bloc: BEGIN seq END, with seq: (instr (SEMI instr)* [SEMI])?
  // Returns the statements and the location from BEGIN to END.
  std::pair<instr_list, location> bloc() {
    position start = la_start();
    expect(tok::BEGIN);
    size_t base = instrs_.size();
    if (la_.kind != tok::END) {
      for (;;) {
        instrs_.push_back(instr_());
        if (la_.kind != tok::SEMI) break;
        advance();
        if (la_.kind == tok::END) break;
      }
    }
    expect(tok::END);
    return {take(instrs_, base), from(start)};
  }

  // instr: instr_simple | bloc | instr_if | VAR ... | RETURN expr_list_opt | FOR ...
  // (each form out of line, so that the frames of nested blocks stay small)
  instr_ptr instr_() {
    guard_depth();
    switch (la_.kind) {
      case tok::BEGIN: return block_stmt();
      case tok::IF: return instr_if();
      case tok::VAR: return var_decl();
      case tok::RETURN: return return_stmt();
      case tok::FOR: return for_loop();
      default: return simple_stmt();
    }
  }

  // bloc, as the statement Iblock
  [[gnu::noinline]] instr_ptr block_stmt() {
    auto [body, l] = bloc();
    return mk_i(l, Iblock{body});
  }

  // RETURN expr_list_opt
  [[gnu::noinline]] instr_ptr return_stmt() {
    position start = la_start();
    advance();
    expr_list values;
    if (starts_expr(la_.kind)) values = expr_list1();
    return mk_i(from(start), Ireturn{values});
  }

  // instr_simple in a statement list
  [[gnu::noinline]] instr_ptr simple_stmt() {
    if (!starts_expr(la_.kind)) fail();
    position start = la_start();
    return simple_rest(start, expr_());
  }

  // instr_if: IF expr bloc [ELSE (bloc | instr_if)]
  [[gnu::noinline]] instr_ptr instr_if() {
    guard_depth();
    position start = la_start();
    expect(tok::IF);
    expr_ptr cond = expr_();
    instr_list then_ = bloc().first;
    instr_list else_;
    if (la_.kind == tok::ELSE) {
      advance();
      if (la_.kind == tok::IF) {
        instr_ptr chained[] = {instr_if()};
        else_ = list_of(chained);
      } else {
        else_ = bloc().first;
      }
    }
    return mk_i(from(start), Iif{cond, then_, else_});
  }

  // The Ivar of a declaration located at L of the names pushed on the name
  // stack since `base`, with its initialising Iassign, whose targets are
  // `targets` if given (the names as expressions), else made here.
  instr_ptr declaration(location l, size_t base, const std::optional<typ>& ty,
                        const std::optional<expr_list>& values, expr_list targets = {}) {
    instr_list init;
    if (values) {
      if (targets.empty()) {
        size_t first = exprs_.size();
        for (size_t k = base; k < idents_.size(); k++) exprs_.push_back(mk_var(idents_[k]));
        targets = take(exprs_, first);
      }
      instr_ptr assign[] = {mk_i(l, Iassign{targets, *values})};
      init = list_of(assign);
    }
    const typ* t = ty ? pool_.make_list(&*ty, 1).begin() : nullptr;
    return mk_i(l, Ivar{take(idents_, base), t, init});
  }

  // VAR idents1 [kivtype] [ASSIGN expr_list1]
  [[gnu::noinline]] instr_ptr var_decl() {
    position start = la_start();
    expect(tok::VAR);
    size_t base = idents1();
    std::optional<typ> ty;
    if (starts_type(la_.kind)) ty = kivtype();
    std::optional<expr_list> values;
    if (la_.kind == tok::ASSIGN) {
      advance();
      values = expr_list1();
    }
    return declaration(from(start), base, ty, values);
  }

  // instr_simple after its first expression e (starting at `start`):
  //   e | e INCR | e DECR | expr_list1 ASSIGN expr_list1 | expr_list1 DEFINE expr_list1
  [[gnu::noinline]] instr_ptr simple_rest(position start, expr_ptr e) {
    tok k = la_.kind;
    if (k == tok::INCR || k == tok::DECR) {
      advance();
      if (k == tok::INCR) return mk_i(from(start), Iincr{e});
      return mk_i(from(start), Idecr{e});
    }
    if (k != tok::COMMA && k != tok::ASSIGN && k != tok::DEFINE) return mk_i(from(start), Iexpr{e});
    size_t base = exprs_.size();
    exprs_.push_back(e);
    if (k == tok::COMMA) {
      advance();
      if (starts_expr(la_.kind)) expr_list_more();
    }
    expr_list lhs = take(exprs_, base);
    k = la_.kind;
    if (k != tok::ASSIGN && k != tok::DEFINE) fail();
    advance();
    expr_list rhs = expr_list1();
    if (k == tok::ASSIGN) return mk_i(from(start), Iassign{lhs, rhs});
    size_t names = idents_.size();
    bool plain = only_vars(lhs);
    return declaration(from(start), names, std::nullopt, rhs, plain ? lhs : expr_list{});
  }

  // Pushes the names of a := target list on the name stack; any other
  // target is an error. Returns whether every target is a name located as
  // the expression itself (not parenthesised), so that the targets can
  // serve as the names' expressions.
  bool only_vars(const expr_list& targets) {
    bool plain = true;
    for (expr_ptr e : targets) {
      const auto* id = std::get_if<Eident>(&e->edesc);
      if (!id) fail();
      idents_.push_back(id->id);
      plain = plain && id->id.loc == e->eloc;
    }
    return plain;
  }

  // FOR bloc | FOR expr bloc | FOR [instr_simple] SEMI expr SEMI [instr_simple] bloc
  [[gnu::noinline]] instr_ptr for_loop() {
    position start = la_start();
    expect(tok::FOR);
    if (la_.kind == tok::BEGIN) return loop(start, nullptr);
    std::optional<instr_ptr> init;
    if (la_.kind != tok::SEMI) {
      if (!starts_expr(la_.kind)) fail();
      position s = la_start();
      expr_ptr e = expr_();
      if (la_.kind == tok::BEGIN) return loop(start, e);
      init = simple_rest(s, e);
    }
    expect(tok::SEMI);
    expr_ptr cond = expr_();
    expect(tok::SEMI);
    std::optional<instr_ptr> post;
    if (la_.kind != tok::BEGIN) {
      if (!starts_expr(la_.kind)) fail();
      position s = la_start();
      post = simple_rest(s, expr_());
    }
    auto [b, bloc_loc] = bloc();
    return three_part(from(start), init, cond, post, std::move(b), bloc_loc);
  }

  // FOR [cond] bloc, where an absent condition is true at the statement.
  [[gnu::noinline]] instr_ptr loop(position start, expr_ptr cond) {
    instr_list body = bloc().first;
    location l = from(start);
    return mk_i(l, Ifor{cond ? cond : mk_bool(l, true), body});
  }

  // The three-part loop at L: Iblock [init; Ifor cond [Iblock b; post]].
  [[gnu::noinline]] instr_ptr three_part(location l, std::optional<instr_ptr> init, expr_ptr cond,
                                         std::optional<instr_ptr> post, instr_list b, location bloc_loc) {
    instr_ptr body[] = {mk_i(bloc_loc, Iblock{b}), post ? *post : nullptr};
    instr_ptr loop = mk_i(l, Ifor{cond, list_of(body, post ? 2 : 1)});
    instr_ptr outer[] = {init ? *init : loop, loop};
    return mk_i(l, Iblock{list_of(outer, init ? 2 : 1)});
  }

  // ---- expressions ----
  // expr_list1: expr (COMMA expr)* [COMMA]
  expr_list expr_list1() {
    size_t base = exprs_.size();
    expr_list_more();
    return take(exprs_, base);
  }
  // expr (COMMA expr)* [COMMA], pushed on the expression stack
  void expr_list_more() {
    for (;;) {
      exprs_.push_back(expr_());
      if (la_.kind != tok::COMMA) return;
      advance();
      if (!starts_expr(la_.kind)) return;
    }
  }

  expr_ptr expr_() {
    guard_depth();
    return binary(1);
  }

  // binary(p): unary (op unary)* over operators of priority >= p, left
  // associative; two comparisons in a row are an error at the second.
  expr_ptr binary(int min_priority) {
    expr_ptr lhs = unary();
    for (;;) {
      int p = priority(la_.kind);
      if (p == 0 || p < min_priority) return lhs;
      binop op = binop_of(la_.kind);
      advance();
      expr_ptr rhs = binary(p + 1);
      lhs = pool_.make_expr(Ebinop{op, lhs, rhs}, location{lhs->eloc.loc_start, rhs->eloc.loc_end});
      if (p == comparison_priority && priority(la_.kind) == comparison_priority) fail();
    }
  }

  // unary: (MINUS | NOT)* postfix, built from the inside out.
  expr_ptr unary() {
    if (la_.kind != tok::MINUS && la_.kind != tok::NOT) return postfix();
    size_t base = prefixes_.size();
    while (la_.kind == tok::MINUS || la_.kind == tok::NOT) {
      prefixes_.emplace_back(la_.kind == tok::MINUS ? unop::Uneg : unop::Unot, la_start());
      advance();
    }
    expr_ptr e = postfix();
    for (size_t k = prefixes_.size(); k-- > base;)
      e = pool_.make_expr(Eunop{prefixes_[k].first, e}, location{prefixes_[k].second.offset, e->eloc.loc_end});
    prefixes_.resize(base);
    return e;
  }

  // postfix: primary (DOT ident [LPAR args_opt RPAR])*
  expr_ptr postfix() {
    position start = la_start();
    expr_ptr e = primary();
    while (la_.kind == tok::DOT) e = member(start, e);
    return e;
  }

  // DOT ident [LPAR args_opt RPAR] after e: a field, or the print call,
  // checked once the token after RPAR has been read. (Kept out of line, as
  // are the other leaves, so that the frames of the recursive path stay small.)
  [[gnu::noinline]] expr_ptr member(position start, expr_ptr e) {
    advance();
    ident field = ident_();
    if (la_.kind != tok::LPAR) return pool_.make_expr(Edot{e, kept(field)}, from(start));
    advance();
    expr_list args = args_opt();
    expect(tok::RPAR);
    const auto* recv = std::get_if<Eident>(&e->edesc);
    if (!recv || recv->id.name != "fmt" || field.name != "Print") fail();
    return pool_.make_expr(Eprint{args}, from(start));
  }

  // args_opt: [expr_list1]   -- before RPAR
  expr_list args_opt() { return starts_expr(la_.kind) ? expr_list1() : expr_list{}; }

  // primary: literal | NEW LPAR IDENT RPAR | LPAR expr RPAR
  //        | ident | ident LPAR args_opt RPAR
  expr_ptr primary() {
    switch (la_.kind) {
      case tok::NEW: return new_expr();
      case tok::LPAR: return parenthesised();
      case tok::IDENT: return ident_or_call();
      default: return literal();
    }
  }

  // literal: INT | STRING | TRUE | FALSE | NIL
  [[gnu::noinline]] expr_ptr literal() {
    position start = la_start();
    Kivlexer::token t = la_;
    switch (t.kind) {
      case tok::INT: advance(); return pool_.make_expr(Eint{t.value}, from(start));
      case tok::STRING: return string_literal(start);
      case tok::TRUE: advance(); return mk_bool(from(start), true);
      case tok::FALSE: advance(); return mk_bool(from(start), false);
      case tok::NIL: advance(); return pool_.make_expr(Enil{}, from(start));
      default: fail();
    }
  }

  // STRING: its bytes are taken before the next token replaces them.
  expr_ptr string_literal(position start) {
    str_ref value = pool_.make_str(la_.text);
    advance();
    return pool_.make_expr(Estring{value}, from(start));
  }

  // NEW LPAR IDENT RPAR
  [[gnu::noinline]] expr_ptr new_expr() {
    position start = la_start();
    advance();
    expect(tok::LPAR);
    str_ref name = ident_().name;
    expect(tok::RPAR);
    return pool_.make_expr(Enew{name}, from(start));
  }

  // LPAR expr RPAR: the inner description, spanning the parentheses.
  expr_ptr parenthesised() {
    position start = la_start();
    advance();
    expr_ptr inner = expr_();
    expect(tok::RPAR);
    return copy_at(inner, from(start));
  }

  // A copy of the name in the pool, for a field or a callee.
  const ident& kept(const ident& id) { return *pool_.make_list(&id, 1).begin(); }

  [[gnu::noinline]] expr_ptr copy_at(expr_ptr e, location l) { return pool_.make_expr(e->edesc, l); }

  // ident | ident LPAR args_opt RPAR
  [[gnu::noinline]] expr_ptr ident_or_call() {
    ident id = ident_();
    if (la_.kind != tok::LPAR) return mk_var(std::move(id));
    int32_t start = id.loc.loc_start;
    advance();
    expr_list args = args_opt();
    expect(tok::RPAR);
    return pool_.make_expr(Ecall{kept(id), args}, from(start));
  }

  Kivlexer::lexer& lex_;
  node_pool& pool_;
  Kivlexer::token la_;  // the lookahead: the last token read
  std::vector<expr_ptr> exprs_;    // items of the expression lists being read
  std::vector<instr_ptr> instrs_;  // items of the statement lists being read
  std::vector<ident> idents_;      // names of the declarations being read
  std::vector<binding> bindings_;  // the fields or parameters being read (then copied at their size)
  std::vector<typ> types_;         // the result types being read
  std::vector<std::pair<unop, position>> prefixes_;  // prefix operators being read
  position prev_end_;  // end of the last accepted token
  intptr_t stack_top_;     // frame address when parsing began
  intptr_t stack_budget_;  // bytes of stack the recursion may use
};

// The splitter looks for the starts of lines "func " or "type " outside
// the block comments, the only lexemes that span lines (a string literal or
// a line comment ends at the newline, if not before). To know where the
// comments are, it follows the bytes that may change the state: quotes and
// slashes, found with memchr; the rest is searched, not looked at byte by
// byte.

// The offset of the first `c` in src from `i` on, or the size.
size_t find_byte(std::string_view src, size_t i, char c) {
  size_t k = src.find(c, i);
  return k == std::string_view::npos ? src.size() : k;
}

// The offset just after the string literal whose opening quote is at `i`,
// or of the newline (or end) that leaves it unterminated. The escapes hold
// neither quotes nor backslashes but their own, so a quote is escaped when
// an odd run of backslashes precedes it.
size_t past_string(std::string_view src, size_t i) {
  size_t nl = find_byte(src, i + 1, '\n');
  for (size_t k = i + 1;;) {
    k = find_byte(src, k, '"');
    if (k >= nl) return nl;
    size_t run = 0;
    while (k - 1 - run > i && src[k - 1 - run] == '\\') run++;  // inside the literal only
    if (run % 2 == 0) return k + 1;
    k++;
  }
}

// The offset just after the block comment whose "/*" is at `i`, or the
// size when it is unterminated.
size_t past_block_comment(std::string_view src, size_t i) {
  size_t k = src.find("*/", i + 2);
  return k == std::string_view::npos ? src.size() : k + 2;
}

// The offset just after the first `word` in src from `i` on, or the size.
size_t find_after(std::string_view src, size_t i, std::string_view word) {
  const void* k = ::memmem(src.data() + i, src.size() - i, word.data(), word.size());
  return k ? static_cast<size_t>(static_cast<const char*>(k) - src.data()) + 1 : src.size();
}

// The number of newlines in [from, to), eight bytes at a time: a byte of
// x = word ^ "\n\n..." is zero exactly where the word holds a newline, and
// ((x & 0x7f..) + 0x7f..) | x has its high bit clear exactly there; the
// bits so found are summed by one multiplication.
int32_t newlines(std::string_view src, size_t from, size_t to) {
  constexpr uint64_t ones = 0x0101010101010101ULL, low7 = 0x7f * ones, nl = '\n' * ones;
  int64_t count = 0;
  size_t i = from;
  for (; i + 8 <= to; i += 8) {
    uint64_t w;
    std::memcpy(&w, src.data() + i, 8);
    uint64_t x = w ^ nl;
    uint64_t found = ~(((x & low7) + low7) | x | low7) >> 7;  // 1 in each newline byte
    count += static_cast<int64_t>((found * ones) >> 56);
  }
  for (; i < to; i++) count += src[i] == '\n';
  return static_cast<int32_t>(count);
}

// One part of a source cut for parsing on worker threads: its own pool and
// lexer, the declarations it read, and whether it read them all.
struct part {
  Kivast::node_pool pool;
  std::optional<Kivlexer::lexer> lex;
  std::vector<decl> decls;
  bool named = false;  // part 0: the header names main and "fmt"
  bool imports_fmt = false;
  bool done = false;
};

// Parses a part of `src`, the bytes from `from` up to `end`; the first part
// (from the start) reads the header too. Any failure leaves `done` unset.
void parse_part(std::string_view src, position from, size_t end, part& out) {
  try {
    out.lex.emplace(src.substr(0, end), from);
    parser p(*out.lex, out.pool);
    if (from.offset == 0) {
      program head;
      out.named = p.header(head);
      out.imports_fmt = head.imports_fmt;
    }
    p.decls(out.decls);
    out.done = true;
  } catch (...) {
  }
}

// The pools of every part (or the one pool of a whole parse), kept alive
// together by one program, and the block their stores share.
struct part_pools {
  std::unique_ptr<Kivast::block_source> source;
  std::vector<std::unique_ptr<part>> parts;
};

// The bytes reserved for the nodes of a source of `bytes`: a tree takes up
// to about thirty times its source (reserved, touched only as used; a
// larger tree goes on in blocks of its own).
size_t shared_bytes(size_t bytes) {
  size_t want = std::max(bytes, size_t(1) << 20) * 40;
  return std::min(want, size_t(8) << 30) / Blocks::huge_size * Blocks::huge_size;
}

// Gives the pools one shared block for a source of `bytes` (if it can be
// had; else each pool goes on in blocks of its own).
void draw_from_shared(part_pools& pools, size_t bytes) {
  try {
    pools.source = std::make_unique<Kivast::block_source>(shared_bytes(bytes));
  } catch (const std::bad_alloc&) {
    return;
  }
  for (auto& p : pools.parts) p->pool.draw_from(pools.source.get());
}

}  // namespace

namespace {

// Finds the cuts of src into `parts` parts in order, giving each to
// `found` as soon as it is known.
template <class F>
void scan_cuts(std::string_view src, unsigned parts, F found) {
  if (parts < 2 || src.size() > static_cast<size_t>(INT32_MAX)) return;
  size_t n = src.size(), share = n / parts;
  // the next quote, slash, "\nfunc " and "\ntype " (the line start after
  // its newline), each searched again only once passed
  size_t quote = find_byte(src, 0, '"'), slash = find_byte(src, 0, '/'), func = 0, type = 0;
  size_t i = 0;      // a point outside comments and literals
  size_t seen = 0;   // the newlines before it are counted in `line`
  int32_t line = 1;
  for (unsigned made = 0; made + 1 < parts;) {
    size_t target = std::max(share * (made + 1), i + 1);
    if (quote < i) quote = find_byte(src, i, '"');
    if (slash < i) slash = find_byte(src, i, '/');
    if (func < target) func = find_after(src, target - 1, "\nfunc ");
    if (type < target) type = find_after(src, target - 1, "\ntype ");
    size_t special = std::min(quote, slash), at = std::min(func, type);
    if (at >= n) break;
    if (at <= special) {  // its newline lies among plain bytes
      line += newlines(src, seen, at);
      seen = i = at;
      found(position{line, static_cast<int32_t>(at), static_cast<int32_t>(at)});
      made++;
      continue;
    }
    if (special == quote) {
      i = past_string(src, quote);
    } else if (special + 1 < n && src[special + 1] == '/') {
      i = find_byte(src, special, '\n');
    } else if (special + 1 < n && src[special + 1] == '*') {
      i = past_block_comment(src, special);
    } else {
      i = special + 1;
    }
  }
}

}  // namespace

std::vector<Kivast::position> cuts(std::string_view src, unsigned parts) {
  std::vector<Kivast::position> out;
  scan_cuts(src, parts, [&out](const Kivast::position& at) { out.push_back(at); });
  return out;
}

namespace {

// The cuts of one parallel parse as they become known: all at once, or one
// by one from a scan that runs on one of the workers while the others parse
// the parts already delimited. The slots are made before any worker starts
// and each is written once, before it is published.
class cut_feed {
 public:
  explicit cut_feed(const std::vector<position>& all) : at_(all), state_(all.size() << 1 | 1) {}
  explicit cut_feed(unsigned parts) : at_(parts - 1) {}
  void publish(const position& p) {
    size_t k = state_.load(std::memory_order_relaxed) >> 1;
    at_[k] = p;
    state_.store((k + 1) << 1, std::memory_order_release);
    state_.notify_all();
  }
  void finish() {
    state_.fetch_or(1, std::memory_order_release);
    state_.notify_all();
  }
  // The bounds of part k (waiting for them), or nothing when the source has
  // fewer parts.
  std::optional<std::pair<position, size_t>> part(size_t k, size_t src_size) {
    for (;;) {
      size_t state = state_.load(std::memory_order_acquire);
      size_t known = state >> 1;
      bool done = state & 1;
      if (k < known || (done && k == known)) {
        position from = k == 0 ? position{} : at_[k - 1];
        return std::pair{from, k < known ? static_cast<size_t>(at_[k].offset) : src_size};
      }
      if (done) return std::nullopt;
      state_.wait(state, std::memory_order_acquire);
    }
  }
  // The number of parts, once the scan is done.
  size_t parts() const { return (state_.load(std::memory_order_acquire) >> 1) + 1; }

 private:
  std::vector<position> at_;
  std::atomic<size_t> state_{0};  // the cuts published, times 2, plus 1 once done
};

// The source of `lex` parsed on `threads` threads in the parts that `feed`
// delimits (at most `max_parts`). Each thread takes the next job as it
// finishes one, so that a slow part delays little: job 0 fills the feed
// with the cuts into `scan` parts (when it is to be filled), job 1 maps the
// lines of the whole source, job 2 + k parses part k as soon as its end is
// known. A scan that finds no cut parses nothing (the whole source is
// parsed as usual).
std::optional<program> parse_in_parts(Kivlexer::lexer& lex, cut_feed& feed, size_t max_parts, unsigned scan,
                                      unsigned threads) {
  std::string_view src = lex.source();
  auto pools = std::make_shared<part_pools>();
  std::shared_ptr<const line_map> lines;
  try {
    for (size_t k = 0; k < max_parts; k++) pools->parts.push_back(std::make_unique<part>());
    draw_from_shared(*pools, src.size());
    std::atomic<size_t> next{0};
    Workers::run(threads, [&](unsigned) {
      for (size_t job; (job = next.fetch_add(1, std::memory_order_relaxed)) < max_parts + 2;) {
        if (job == 0) {
          if (scan) scan_cuts(src, scan, [&feed](const position& at) { feed.publish(at); });
          feed.finish();
        } else if (job == 1) {
          lines = std::make_shared<const line_map>(src);
        } else {
          auto bounds = feed.part(job - 2, src.size());
          if (!bounds || (scan && bounds->first.offset == 0 && bounds->second == src.size())) break;
          parse_part(src, bounds->first, bounds->second, *pools->parts[job - 2]);
        }
      }
    });
  } catch (...) {
    return std::nullopt;
  }
  if (feed.parts() > max_parts || (scan && feed.parts() == 1)) return std::nullopt;
  pools->parts.resize(feed.parts());
  size_t total = 0;
  for (const auto& p : pools->parts) {
    if (!p->done) return std::nullopt;
    total += p->decls.size();
  }
  const part& first = *pools->parts.front();
  if (!first.named) return std::nullopt;
  program result;
  result.imports_fmt = first.imports_fmt;
  result.decls.reserve(total);
  Blocks::advise_huge(result.decls.data(), total * sizeof(decl));
  for (const auto& p : pools->parts) {
    std::move(p->decls.begin(), p->decls.end(), std::back_inserter(result.decls));
    std::vector<decl>().swap(p->decls);
  }
  lex = *pools->parts.back()->lex;  // the state a sequential parse ends in
  result.pool = std::shared_ptr<node_pool>(pools, &pools->parts.front()->pool);
  result.lines = std::move(lines);
  return result;
}

}  // namespace

std::optional<Kivast::program> prog_in_parts(Kivlexer::lexer& lex, const std::vector<Kivast::position>& at,
                                             unsigned threads) {
  cut_feed feed(at);
  return parse_in_parts(lex, feed, at.size() + 1, 0, threads);
}

Kivast::program prog(Kivlexer::lexer& lex) {
  std::string_view src = lex.source();
  unsigned n = Workers::threads_for(src.size());
  // a source without a declaration line after its first share (one large
  // function, say) has no cut: it is parsed as a whole at once
  size_t first = src.size() / (n * parts_per_thread);
  if (n > 1 && std::min(find_after(src, first, "\nfunc "), find_after(src, first, "\ntype ")) < src.size()) {
    // the parts are parsed while the rest of the source is scanned for
    // cuts; the parse runs alone, on more threads than the phases after it
    cut_feed feed(n * parts_per_thread);
    if (std::optional<program> p =
            parse_in_parts(lex, feed, n * parts_per_thread, n * parts_per_thread, Workers::widened(n)))
      return std::move(*p);
  }
  auto whole = std::make_shared<part_pools>();
  whole->parts.push_back(std::make_unique<part>());
  node_pool& pool = whole->parts.front()->pool;
  if (src.size() >= (size_t(256) << 10)) draw_from_shared(*whole, src.size());
  parser p(lex, pool);
  Kivast::program result = p.prog();
  result.pool = std::shared_ptr<node_pool>(whole, &pool);
  result.lines = std::make_shared<const line_map>(src);
  return result;
}

}  // namespace Kivparser
