// A recursive-descent parser with one token of lookahead. It reads a token
// only when the previous one has been accepted, and raises Error while the
// offending token is the last one read, so every syntax error is reported at
// the first token that cannot continue a program; the checks on complete
// phrases (the left side of :=, the print call, package and import) run once
// the token after the phrase has been read.
#include "kivparser.hpp"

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

bool starts_type(tok t) { return t == tok::INT1 || t == tok::BOOL || t == tok::STRING1 || t == tok::STAR; }

class parser {
 public:
  parser(Kivlexer::lexer& lex, node_pool& pool) : lex_(lex), pool_(pool) { read(); }

  // prog: PACKAGE IDENT SEMI [IMPORT STRING SEMI] decl* EOF
  program prog() {
    program p;
    expect(tok::PACKAGE);
    std::string name = ident_().name;
    expect(tok::SEMI);
    std::string path = "fmt";
    if (la_.kind == tok::IMPORT) {
      advance();
      if (la_.kind != tok::STRING) fail();
      path = std::move(la_.text);
      advance();
      expect(tok::SEMI);
      p.imports_fmt = true;
    }
    while (la_.kind == tok::TYPE || la_.kind == tok::FUNC) p.decls.push_back(decl_());
    if (la_.kind != tok::EOF_) fail();
    if (name != "main" || path != "fmt") fail();
    return p;
  }

 private:
  // ---- tokens ----
  void read() {
    la_ = lex_.next();
    la_start_ = lex_.start_p();
    la_end_ = lex_.end_p();
  }
  // Accepts the lookahead and reads the next token (none after EOF).
  void advance() {
    prev_end_ = la_end_;
    if (la_.kind != tok::EOF_) read();
  }
  [[noreturn]] static void fail() { throw Error{}; }
  void expect(tok k) {
    if (la_.kind != k) fail();
    advance();
  }
  location from(const position& start) const { return location{start, prev_end_}; }

  // ---- declarations ----
  // decl: TYPE ident STRUCT BEGIN field_groups END SEMI
  //     | FUNC ident LPAR params_opt RPAR return_opt bloc SEMI
  decl decl_() {
    if (la_.kind == tok::TYPE) {
      advance();
      struct_decl s{ident_(), {}};
      expect(tok::STRUCT);
      expect(tok::BEGIN);
      field_groups(s.fields);
      expect(tok::END);
      expect(tok::SEMI);
      return Dstruct{std::move(s)};
    }
    expect(tok::FUNC);
    func_decl f{ident_(), {}, {}, {}};
    expect(tok::LPAR);
    params_opt(f.params);
    expect(tok::RPAR);
    return_opt(f.results);
    f.body = bloc().first;
    expect(tok::SEMI);
    return Dfunc{std::move(f)};
  }

  // ident: IDENT
  ident ident_() {
    if (la_.kind != tok::IDENT) fail();
    position start = la_start_;
    std::string name = std::move(la_.text);
    advance();
    return ident{from(start), std::move(name)};
  }

  // idents1: ident (COMMA ident)*
  std::vector<ident> idents1() {
    std::vector<ident> ids{ident_()};
    while (la_.kind == tok::COMMA) {
      advance();
      ids.push_back(ident_());
    }
    return ids;
  }

  // varstyp: idents1 kivtype, appended to `out` as (ident, type) pairs
  void varstyp(std::vector<binding>& out) {
    std::vector<ident> ids = idents1();
    typ t = kivtype();
    for (ident& id : ids) out.emplace_back(std::move(id), t);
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

  // ---- statements ----
  instr_ptr mk_i(location l, instr_desc d) { return pool_.make_instr(std::move(d), l); }
  expr_ptr mk_var(const ident& id) { return pool_.make_expr(Eident{id}, id.loc); }
  expr_ptr mk_bool(location l, bool b) { return pool_.make_expr(Ebool{b}, l); }
  expr_ptr keep(expr e) { return pool_.make_expr(std::move(e.edesc), e.eloc); }

  // bloc: BEGIN seq END, with seq: (instr (SEMI instr)* [SEMI])?
  // Returns the statements and the location from BEGIN to END.
  std::pair<instr_list, location> bloc() {
    position start = la_start_;
    expect(tok::BEGIN);
    instr_list body;
    if (la_.kind != tok::END) {
      for (;;) {
        body.push_back(instr_());
        if (la_.kind != tok::SEMI) break;
        advance();
        if (la_.kind == tok::END) break;
      }
    }
    expect(tok::END);
    return {std::move(body), from(start)};
  }

  // instr: instr_simple | bloc | instr_if | VAR ... | RETURN expr_list_opt | FOR ...
  instr_ptr instr_() {
    position start = la_start_;
    switch (la_.kind) {
      case tok::BEGIN: {
        instr_list body = bloc().first;
        return mk_i(from(start), Iblock{std::move(body)});
      }
      case tok::IF:
        return instr_if();
      case tok::VAR:
        return var_decl();
      case tok::RETURN: {
        advance();
        expr_list values;
        if (starts_expr(la_.kind)) values = expr_list1();
        return mk_i(from(start), Ireturn{std::move(values)});
      }
      case tok::FOR:
        return for_loop();
      default:
        if (!starts_expr(la_.kind)) fail();
        expr e = expr_();
        return simple_rest(start, std::move(e));
    }
  }

  // instr_if: IF expr bloc [ELSE (bloc | instr_if)]
  instr_ptr instr_if() {
    position start = la_start_;
    expect(tok::IF);
    expr_ptr cond = keep(expr_());
    instr_list then_ = bloc().first;
    instr_list else_;
    if (la_.kind == tok::ELSE) {
      advance();
      if (la_.kind == tok::IF)
        else_.push_back(instr_if());
      else
        else_ = bloc().first;
    }
    return mk_i(from(start), Iif{cond, std::move(then_), std::move(else_)});
  }

  // The Ivar of a declaration located at L, with its initialising Iassign.
  instr_ptr declaration(location l, std::vector<ident> ids, std::optional<typ> ty,
                        std::optional<expr_list> values) {
    instr_list init;
    if (values) {
      expr_list targets;
      for (const ident& id : ids) targets.push_back(mk_var(id));
      init.push_back(mk_i(l, Iassign{std::move(targets), std::move(*values)}));
    }
    return mk_i(l, Ivar{std::move(ids), std::move(ty), std::move(init)});
  }

  // VAR idents1 [kivtype] [ASSIGN expr_list1]
  instr_ptr var_decl() {
    position start = la_start_;
    expect(tok::VAR);
    std::vector<ident> ids = idents1();
    std::optional<typ> ty;
    if (starts_type(la_.kind)) ty = kivtype();
    std::optional<expr_list> values;
    if (la_.kind == tok::ASSIGN) {
      advance();
      values = expr_list1();
    }
    return declaration(from(start), std::move(ids), std::move(ty), std::move(values));
  }

  // instr_simple after its first expression e (starting at `start`):
  //   e | e INCR | e DECR | expr_list1 ASSIGN expr_list1 | expr_list1 DEFINE expr_list1
  instr_ptr simple_rest(position start, expr e) {
    tok k = la_.kind;
    if (k == tok::INCR || k == tok::DECR) {
      advance();
      expr_ptr target = keep(std::move(e));
      if (k == tok::INCR) return mk_i(from(start), Iincr{target});
      return mk_i(from(start), Idecr{target});
    }
    if (k != tok::COMMA && k != tok::ASSIGN && k != tok::DEFINE) return mk_i(from(start), Iexpr{keep(std::move(e))});
    expr_list lhs{keep(std::move(e))};
    if (k == tok::COMMA) {
      advance();
      if (starts_expr(la_.kind)) expr_list_more(lhs);
    }
    k = la_.kind;
    if (k != tok::ASSIGN && k != tok::DEFINE) fail();
    advance();
    expr_list rhs = expr_list1();
    if (k == tok::ASSIGN) return mk_i(from(start), Iassign{std::move(lhs), std::move(rhs)});
    return declaration(from(start), only_vars(lhs), std::nullopt, std::move(rhs));
  }

  // The names of a := target list; any other target is an error.
  static std::vector<ident> only_vars(const expr_list& targets) {
    std::vector<ident> ids;
    for (expr_ptr e : targets) {
      const auto* id = std::get_if<Eident>(&e->edesc);
      if (!id) fail();
      ids.push_back(id->id);
    }
    return ids;
  }

  // FOR bloc | FOR expr bloc | FOR [instr_simple] SEMI expr SEMI [instr_simple] bloc
  instr_ptr for_loop() {
    position start = la_start_;
    expect(tok::FOR);
    if (la_.kind == tok::BEGIN) {
      instr_list body = bloc().first;
      location l = from(start);
      return mk_i(l, Ifor{mk_bool(l, true), std::move(body)});
    }
    std::optional<instr_ptr> init;
    if (la_.kind != tok::SEMI) {
      if (!starts_expr(la_.kind)) fail();
      position s = la_start_;
      expr e = expr_();
      if (la_.kind == tok::BEGIN) {
        expr_ptr cond = keep(std::move(e));
        instr_list body = bloc().first;
        return mk_i(from(start), Ifor{cond, std::move(body)});
      }
      init = simple_rest(s, std::move(e));
    }
    expect(tok::SEMI);
    expr_ptr cond = keep(expr_());
    expect(tok::SEMI);
    std::optional<instr_ptr> post;
    if (la_.kind != tok::BEGIN) {
      if (!starts_expr(la_.kind)) fail();
      position s = la_start_;
      expr e = expr_();
      post = simple_rest(s, std::move(e));
    }
    auto [b, bloc_loc] = bloc();
    location l = from(start);
    instr_list body{mk_i(bloc_loc, Iblock{std::move(b)})};
    if (post) body.push_back(*post);
    instr_list outer;
    if (init) outer.push_back(*init);
    outer.push_back(mk_i(l, Ifor{cond, std::move(body)}));
    return mk_i(l, Iblock{std::move(outer)});
  }

  // ---- expressions ----
  // expr_list1: expr (COMMA expr)* [COMMA]
  expr_list expr_list1() {
    expr_list list;
    expr_list_more(list);
    return list;
  }
  void expr_list_more(expr_list& list) {
    for (;;) {
      list.push_back(keep(expr_()));
      if (la_.kind != tok::COMMA) return;
      advance();
      if (!starts_expr(la_.kind)) return;
    }
  }

  expr expr_() { return binary(1); }

  // binary(p): unary (op unary)* over operators of priority >= p, left
  // associative; two comparisons in a row are an error at the second.
  expr binary(int min_priority) {
    expr lhs = unary();
    for (;;) {
      int p = priority(la_.kind);
      if (p == 0 || p < min_priority) return lhs;
      binop op = binop_of(la_.kind);
      advance();
      expr rhs = binary(p + 1);
      location l{lhs.eloc.loc_start, rhs.eloc.loc_end};
      lhs = expr{Ebinop{op, keep(std::move(lhs)), keep(std::move(rhs))}, l};
      if (p == comparison_priority && priority(la_.kind) == comparison_priority) fail();
    }
  }

  // unary: (MINUS | NOT)* postfix, built from the inside out.
  expr unary() {
    std::vector<std::pair<unop, position>> prefixes;
    while (la_.kind == tok::MINUS || la_.kind == tok::NOT) {
      prefixes.emplace_back(la_.kind == tok::MINUS ? unop::Uneg : unop::Unot, la_start_);
      advance();
    }
    expr e = postfix();
    for (auto it = prefixes.rbegin(); it != prefixes.rend(); ++it) {
      location l{it->second, e.eloc.loc_end};
      e = expr{Eunop{it->first, keep(std::move(e))}, l};
    }
    return e;
  }

  // postfix: primary (DOT ident [LPAR args_opt RPAR])*, the call form only
  // as fmt.Print (checked once the token after RPAR has been read).
  expr postfix() {
    position start = la_start_;
    expr e = primary();
    while (la_.kind == tok::DOT) {
      advance();
      ident field = ident_();
      if (la_.kind != tok::LPAR) {
        e = expr{Edot{keep(std::move(e)), std::move(field)}, from(start)};
        continue;
      }
      advance();
      expr_list args = args_opt();
      expect(tok::RPAR);
      const auto* recv = std::get_if<Eident>(&e.edesc);
      if (!recv || recv->id.name != "fmt" || field.name != "Print") fail();
      e = expr{Eprint{std::move(args)}, from(start)};
    }
    return e;
  }

  // args_opt: [expr_list1]   -- before RPAR
  expr_list args_opt() { return starts_expr(la_.kind) ? expr_list1() : expr_list{}; }

  // primary: INT | STRING | TRUE | FALSE | NIL | NEW LPAR IDENT RPAR
  //        | LPAR expr RPAR | ident | ident LPAR args_opt RPAR
  expr primary() {
    position start = la_start_;
    switch (la_.kind) {
      case tok::INT: {
        int64_t v = la_.value;
        advance();
        return expr{Eint{v}, from(start)};
      }
      case tok::STRING: {
        std::string s = std::move(la_.text);
        advance();
        return expr{Estring{std::move(s)}, from(start)};
      }
      case tok::TRUE: case tok::FALSE: {
        bool b = la_.kind == tok::TRUE;
        advance();
        return expr{Ebool{b}, from(start)};
      }
      case tok::NIL:
        advance();
        return expr{Enil{}, from(start)};
      case tok::NEW: {
        advance();
        expect(tok::LPAR);
        std::string name = ident_().name;
        expect(tok::RPAR);
        return expr{Enew{std::move(name)}, from(start)};
      }
      case tok::LPAR: {
        advance();
        expr inner = expr_();
        expect(tok::RPAR);
        return expr{std::move(inner.edesc), from(start)};
      }
      case tok::IDENT: {
        ident id = ident_();
        if (la_.kind != tok::LPAR) {
          location l = id.loc;
          return expr{Eident{std::move(id)}, l};
        }
        advance();
        expr_list args = args_opt();
        expect(tok::RPAR);
        return expr{Ecall{std::move(id), std::move(args)}, from(start)};
      }
      default:
        fail();
    }
  }

  Kivlexer::lexer& lex_;
  node_pool& pool_;
  Kivlexer::token la_;  // the lookahead: the last token read
  position la_start_, la_end_;
  position prev_end_;  // end of the last accepted token
};

}  // namespace

Kivast::program prog(Kivlexer::lexer& lex) {
  auto pool = std::make_shared<Kivast::node_pool>();
  parser p(lex, *pool);
  Kivast::program result = p.prog();
  result.pool = std::move(pool);
  return result;
}

}  // namespace Kivparser
