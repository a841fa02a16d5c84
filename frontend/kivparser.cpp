// A recursive-descent parser with one token of lookahead. It reads a token
// only when the previous one has been accepted, and raises Error while the
// offending token is the last one read, so every syntax error is reported at
// the first token that cannot continue a program; the checks on complete
// phrases (the left side of :=, the print call, package and import) run once
// the token after the phrase has been read.
#include "kivparser.hpp"

#include "../support/stack_guard.hpp"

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

// Binary operators by priority (0: not a binary operator), as a table.
struct priority_table {
  int8_t of[static_cast<size_t>(tok::EOF_) + 1] = {};
  constexpr priority_table() {
    of[static_cast<size_t>(tok::OR)] = 1;
    of[static_cast<size_t>(tok::AND)] = 2;
    for (tok t : {tok::EQ, tok::NEQ, tok::LT, tok::LE, tok::GT, tok::GE}) of[static_cast<size_t>(t)] = 3;
    for (tok t : {tok::PLUS, tok::MINUS}) of[static_cast<size_t>(t)] = 4;
    for (tok t : {tok::STAR, tok::DIV, tok::MOD}) of[static_cast<size_t>(t)] = 5;
  }
};
constexpr priority_table priorities;
int priority(tok t) { return priorities.of[static_cast<size_t>(t)]; }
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

bool starts_type(tok t) { return t == tok::INT1 || t == tok::BOOL || t == tok::STRING1 || t == tok::STAR; }

class parser {
 public:
  parser(Kivlexer::lexer& lex, node_pool& pool)
      : lex_(lex), pool_(pool), depth_(0.5) {
    read();
  }

  // prog: PACKAGE IDENT SEMI [IMPORT STRING SEMI] decl* EOF
  program prog() {
    program p;
    bool named = header(p);
    decls(p);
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
  void decls(program& p) {
    while (la_.kind == tok::TYPE || la_.kind == tok::FUNC) {
      p.blocks_before.push_back(pool_.blocks());
      p.decls.push_back(decl_());
    }
    if (la_.kind != tok::EOF_) fail();
  }

 private:
  // ---- tokens ----
  // The lookahead is always the last token read, so the lexer's current
  // lexeme is its span.
  void read() { lex_.next(la_); }
  // the offset of the lookahead's first byte
  int32_t la_start() const { return lex_.start_p().offset; }
  // Accepts the lookahead and reads the next token (none after EOF).
  void advance() {
    prev_end_ = lex_.end_p().offset;
    if (la_.kind != tok::EOF_) read();
  }
  [[noreturn]] static void fail() { throw Error{}; }
  void expect(tok k) {
    if (la_.kind != k) fail();
    advance();
  }
  // from the offset `start` to the end of the last accepted token
  location from(int32_t start) const { return location{start, prev_end_}; }

  // Called on every level of nested statements and expressions: input nested
  // beyond the stack's capacity is an internal failure, not a crash.
  void guard_depth() const { depth_.check(); }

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
    int32_t start = la_start();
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
  // mk_i: the statement with description d and location l.
  template <class D>
  instr_ptr mk_i(location l, D&& d) {
    return pool_.make_instr(std::forward<D>(d), l);
  }
  // mk_var: the identifier as an expression, at its own location.
  expr_ptr mk_var(const ident& id) { return pool_.make_expr(Eident{id}, id.loc); }
  expr_ptr mk_bool(location l, bool b) { return pool_.make_expr(Ebool{b}, l); }

  // bloc: BEGIN seq END, with seq: (instr (SEMI instr)* [SEMI])?
  // Returns the statements and the location from BEGIN to END.
  std::pair<instr_list, location> bloc() {
    int32_t start = la_start();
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
    int32_t start = la_start();
    advance();
    expr_list values;
    if (starts_expr(la_.kind)) values = expr_list1();
    return mk_i(from(start), Ireturn{values});
  }

  // instr_simple in a statement list
  [[gnu::noinline]] instr_ptr simple_stmt() {
    if (!starts_expr(la_.kind)) fail();
    int32_t start = la_start();
    return simple_rest(start, expr_());
  }

  // instr_if: IF expr bloc [ELSE (bloc | instr_if)]
  [[gnu::noinline]] instr_ptr instr_if() {
    guard_depth();
    int32_t start = la_start();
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
    int32_t start = la_start();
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
  [[gnu::noinline]] instr_ptr simple_rest(int32_t start, expr_ptr e) {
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
    int32_t start = la_start();
    expect(tok::FOR);
    if (la_.kind == tok::BEGIN) return loop(start, nullptr);
    std::optional<instr_ptr> init;
    if (la_.kind != tok::SEMI) {
      if (!starts_expr(la_.kind)) fail();
      int32_t s = la_start();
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
      int32_t s = la_start();
      post = simple_rest(s, expr_());
    }
    auto [b, bloc_loc] = bloc();
    return three_part(from(start), init, cond, post, std::move(b), bloc_loc);
  }

  // FOR [cond] bloc, where an absent condition is true at the statement.
  [[gnu::noinline]] instr_ptr loop(int32_t start, expr_ptr cond) {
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
      e = pool_.make_expr(Eunop{prefixes_[k].first, e}, location{prefixes_[k].second, e->eloc.loc_end});
    prefixes_.resize(base);
    return e;
  }

  // postfix: primary (DOT ident [LPAR args_opt RPAR])*
  expr_ptr postfix() {
    int32_t start = la_start();
    expr_ptr e = primary();
    while (la_.kind == tok::DOT) e = member(start, e);
    return e;
  }

  // DOT ident [LPAR args_opt RPAR] after e: a field, or the print call,
  // checked once the token after RPAR has been read. (Kept out of line, as
  // are the other leaves, so that the frames of the recursive path stay small.)
  [[gnu::noinline]] expr_ptr member(int32_t start, expr_ptr e) {
    advance();
    ident field = ident_();
    if (la_.kind != tok::LPAR) return pool_.make_expr(Edot{e, kept(field)}, from(start));
    return print_call(start, e, field);
  }

  // LPAR args_opt RPAR after e.field: the print call
  [[gnu::noinline]] expr_ptr print_call(int32_t start, expr_ptr e, const ident& field) {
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
    int32_t start = la_start();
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
  expr_ptr string_literal(int32_t start) {
    str_ref value = pool_.make_str(la_.text);
    advance();
    return pool_.make_expr(Estring{value}, from(start));
  }

  // NEW LPAR IDENT RPAR
  [[gnu::noinline]] expr_ptr new_expr() {
    int32_t start = la_start();
    advance();
    expect(tok::LPAR);
    str_ref name = ident_().name;
    expect(tok::RPAR);
    return pool_.make_expr(Enew{name}, from(start));
  }

  // LPAR expr RPAR: the inner description, spanning the parentheses.
  expr_ptr parenthesised() {
    int32_t start = la_start();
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
    if (la_.kind != tok::LPAR) return mk_var(id);
    return call(id);
  }

  // LPAR args_opt RPAR after the callee's name
  [[gnu::noinline]] expr_ptr call(const ident& id) {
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
  std::vector<std::pair<unop, int32_t>> prefixes_;  // prefix operators being read, with their offsets
  int32_t prev_end_ = 0;  // offset just after the last accepted token
  // the recursion may use half of the stack: the phases after the parse
  // recurse over the same depth
  Support::stack_guard depth_;
};

}  // namespace

Kivast::program prog(Kivlexer::lexer& lex) {
  auto pool = std::make_shared<node_pool>();
  parser p(lex, *pool);
  Kivast::program result = p.prog();
  result.pool = std::move(pool);
  result.lines = std::make_shared<const line_map>(lex.source());
  return result;
}

}  // namespace Kivparser
