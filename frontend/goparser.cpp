// A recursive-descent parser for Go with one token of lookahead. It follows
// the Go compiler's own parser closely enough that the first syntax error
// of a file is the one `go build` reports, at the same token, in the same
// words: "unexpected X" names the token, then what was expected. The first
// error ends the parse.
#include "goparser.hpp"

#include <string>
#include <utility>
#include <vector>

#include "../support/overloaded.hpp"
#include "../support/stack_guard.hpp"
#include "golexer.hpp"

namespace Goparser {

namespace {

using namespace Goast;
using Golexer::tok;

// The value tokens other than IDENT. tok_desc() uses this to write "literal 42" instead of the
// bare lexeme, and the import and field rules use it to notice a literal where a path or a tag may
// stand.
bool is_literal(tok t) {
  return t == tok::INT || t == tok::FLOAT || t == tok::IMAG || t == tok::RUNE || t == tok::STRING;
}

// Binary operator precedence (0: not a binary operator).
int precedence(tok t) {
  // The numbers matter through their order and through 0: binary_expr() is entered with a prec of
  // 0 or more and loops while the precedence is greater, so the 0 of a non-operator ends an
  // expression. MUL, AND, SUB and the like are also prefix operators; position tells them apart,
  // since unary_expr() takes those before an operand.
  switch (t) {
    case tok::LOR: return 1;
    case tok::LAND: return 2;
    case tok::EQL: case tok::NEQ: case tok::LSS: case tok::LEQ: case tok::GTR: case tok::GEQ: return 3;
    case tok::ADD: case tok::SUB: case tok::OR: case tok::XOR: return 4;
    case tok::MUL: case tok::QUO: case tok::REM: case tok::SHL: case tok::SHR: case tok::AND: case tok::AND_NOT:
      return 5;
    default: return 0;
  }
}

// Call it with a token whose precedence() is above 0. The default branch stands for LOR, so
// another token would silently become "||"; a new binary operator needs a case both here and in
// precedence().
binary_op binary_of(tok t) {
  switch (t) {
    case tok::MUL: return binary_op::mul;
    case tok::QUO: return binary_op::div;
    case tok::REM: return binary_op::rem;
    case tok::SHL: return binary_op::shl;
    case tok::SHR: return binary_op::shr;
    case tok::AND: return binary_op::and_;
    case tok::AND_NOT: return binary_op::and_not;
    case tok::ADD: return binary_op::add;
    case tok::SUB: return binary_op::sub;
    case tok::OR: return binary_op::or_;
    case tok::XOR: return binary_op::xor_;
    case tok::EQL: return binary_op::eq;
    case tok::NEQ: return binary_op::ne;
    case tok::LSS: return binary_op::lt;
    case tok::LEQ: return binary_op::le;
    case tok::GTR: return binary_op::gt;
    case tok::GEQ: return binary_op::ge;
    case tok::LAND: return binary_op::land;
    default: return binary_op::lor;
  }
}

// Covers the compound assignments. For "=" and ":=", as for other tokens, it returns false and
// leaves op unwritten, so the caller may read op after a true result and not otherwise.
bool assign_of(tok t, assign_op& op) {
  switch (t) {
    case tok::ADD_ASSIGN: op = assign_op::add; return true;
    case tok::SUB_ASSIGN: op = assign_op::sub; return true;
    case tok::MUL_ASSIGN: op = assign_op::mul; return true;
    case tok::QUO_ASSIGN: op = assign_op::div; return true;
    case tok::REM_ASSIGN: op = assign_op::rem; return true;
    case tok::AND_ASSIGN: op = assign_op::and_; return true;
    case tok::OR_ASSIGN: op = assign_op::or_; return true;
    case tok::XOR_ASSIGN: op = assign_op::xor_; return true;
    case tok::SHL_ASSIGN: op = assign_op::shl; return true;
    case tok::SHR_ASSIGN: op = assign_op::shr; return true;
    case tok::AND_NOT_ASSIGN: op = assign_op::and_not; return true;
    default: return false;
  }
}

// A token as an "expecting ..." names it.
std::string tok_string(tok t) {
  // These two are spelled out in words, which gives messages such as "possibly missing comma or
  // )". The rest show the token as written.
  if (t == tok::COMMA) return "comma";
  if (t == tok::SEMICOLON) return "semicolon or newline";
  return Golexer::tok_text(t);
}

// Strips nested parentheses in a loop, so ((T)) gives T. The Eparen nodes themselves stay
// unchanged, and comparing the result with the argument shows whether there were parentheses, as
// primary_expr() does.
expr_ptr unparen(expr_ptr x) {
  while (auto p = std::get_if<Eparen>(&x->desc)) x = p->x;
  return x;
}

// The result of a simple statement in a header: the statement, or a range
// clause still without body, or a type switch guard with its binding.
struct simple_result {
  stmt_ptr s = nullptr;
  // When this is set, s stays null and range_x holds the operand. key and value are null where not
  // written: "for range x" has neither, "for k := range x" has key alone.
  bool is_range = false;
  expr_ptr key = nullptr, value = nullptr, range_x = nullptr;
  bool define = false;
  ident bind;        // switch bind := x.(type)
  // Set when simple_stmt() ran with the keyword SWITCH and found x.(type); s is then an Sexpr,
  // which header() relies on when it unpacks the condition.
  expr_ptr guard = nullptr;  // the x.(type) of a type switch
  location loc;
  location op;  // the operator, where Go reports a misplaced statement
};

// The productions share one lookahead token, t_. A production is entered with t_ on its first
// unread token and returns with t_ on the token after its text. Errors leave by exception, so
// state such as xnest_ is restored on the normal path and not on failure; a parser that has thrown
// must not be used again.
class parser {
 public:
  // Reading the first token here sets up the lookahead that the productions expect. A lexical
  // error in that token therefore leaves the constructor, before parse() is called.
  explicit parser(std::string_view src) : lex_(src), pool_(std::make_shared<node_pool>()) { next(); }

  // Meant for one call, since the lexer only moves forward. The returned file shares ownership of
  // the pool, so its nodes outlive the parser.
  file parse() {
    file f;
    f.pool = pool_;
    f.lines = std::make_shared<Kivast::line_map>(lex_.source());
    file_(f);
    // Copied after file_() has run, when the count is final. Expression ids run from 0 up to this
    // number, exclusive, so it can serve as the size of a table indexed by id.
    f.expressions = expressions_;
    return f;
  }

 private:
  // ---- tokens ----
  void next() {
    // Has to be saved before the lexer overwrites t_ in place. from() uses it to end a node at the
    // last token consumed, not at the lookahead.
    prev_end_ = t_.loc.loc_end;
    lex_.next(t_);
  }
  // Consumes the token on a match and leaves the position alone otherwise, so a chain of got()
  // calls can test alternatives.
  bool got(tok k) {
    if (t_.kind != k) return false;
    next();
    return true;
  }
  void want(tok k) {
    if (!got(k)) syntax_error("expecting " + tok_string(k));
  }
  int32_t pos() const { return t_.loc.loc_start; }
  // The span runs from start to the end of the last consumed token, so call this after the node's
  // last token is read. With nothing read since start, say start 12 and a previous token ending at
  // 10, max gives the empty span 12 to 12 instead of one running backwards.
  location from(int32_t start) const { return location{start, std::max(start, prev_end_)}; }

  // The current token as "unexpected ..." names it.
  std::string tok_desc() const {
    // A semicolon inserted by the lexer carries the text "newline" or "EOF", and that text is
    // shown instead of "semicolon". For "(1" at the end of a line, want(RPAREN) thus gives
    // "unexpected newline, expecting )".
    switch (t_.kind) {
      case tok::IDENT: return std::string(t_.text);
      case tok::SEMICOLON: return t_.text == ";" ? "semicolon" : std::string(t_.text);
      case tok::EOF_: return "EOF";
      default:
        if (is_literal(t_.kind)) return "literal " + std::string(t_.text);
        return tok_string(t_.kind);
    }
  }
  // Go's shapes of a syntax error: "in/at/after ..." and "expecting ..."
  // follow "unexpected <token>"; anything else stands alone.
  [[noreturn]] void syntax_error_at(location loc, const std::string& msg) const {
    // The first word of the message selects its shape, so rewording a message can change what is
    // printed around it. "at end of statement" becomes "syntax error: unexpected y at end of
    // statement", while "missing import path" gets just the "syntax error: " prefix. The token
    // named is the current one, even when loc points elsewhere.
    auto starts = [&](const char* p) { return msg.rfind(p, 0) == 0; };
    std::string text;
    if (starts("in ") || starts("at ") || starts("after "))
      text = "syntax error: unexpected " + tok_desc() + " " + msg;
    else if (starts("expecting "))
      text = "syntax error: unexpected " + tok_desc() + ", " + msg;
    else
      text = "syntax error: " + msg;
    throw Error{text, loc};
  }
  [[noreturn]] void syntax_error(const std::string& msg) const { syntax_error_at(t_.loc, msg); }
  // An error the Go compiler reports without "syntax error: ".
  [[noreturn]] void plain_error(location loc, const std::string& msg) const { throw Error{msg, loc}; }

  // Stands at the entry of productions that recurse as deep as the source nests, such as types,
  // blocks, unary and binary expressions. A new recursive production needs this call on its path,
  // or nested input could recurse without a check.
  void guard() const { depth_.check(); }

  // ---- nodes ----
  expr_ptr mk(expr_desc d, location l) {
    // The counter doubles as the next expression id. Stopping at UINT32_MAX keeps it from wrapping
    // to 0, which would hand out an id twice.
    if (expressions_ == UINT32_MAX) throw Kivast::Failure{"too many expressions"};
    return pool_->make<Goast::expr>(std::move(d), l, expressions_++);
  }
  stmt_ptr mks(stmt_desc d, location l) { return pool_->make<stmt>(std::move(d), l); }
  type_ptr mkt(type_desc d, location l) { return pool_->make<type_expr>(std::move(d), l); }
  template <class T>
  node_list<T> list(const std::vector<T>& v) {
    return pool_->make_list(v);
  }

  // "=" (a ":=" there is refused as Go does)
  bool got_assign() {
    // Without this test a ":=" would simply not match, and the caller would go on to a vaguer
    // error. "var x := 1" gives "unexpected :=, expecting =".
    if (t_.kind == tok::DEFINE) syntax_error("expecting =");
    return got(tok::ASSIGN);
  }

  // name: IDENT
  ident name() {
    if (t_.kind != tok::IDENT) syntax_error("expecting name");
    // The location and text are taken before next() replaces the token they come from.
    ident id{t_.loc, str_ref(t_.text)};
    next();
    return id;
  }
  // name_list: name { "," name }
  std::vector<ident> name_list(ident first) {
    // The caller passes the first name already read, because a struct field has to look past its
    // first identifier before it knows that a list follows. After a comma another name is
    // required, so a trailing comma is an error.
    std::vector<ident> names{first};
    while (got(tok::COMMA)) names.push_back(name());
    return names;
  }

  // list(context, sep, close, f): { f [sep] } close, sep optional before close
  template <class F>
  void list_of(const char* context, tok sep, tok close, F f) {
    // f reads one element and returns true to say that nothing may follow it. For "f(a b)" the b
    // is neither separator nor close, which gives "unexpected b in argument list; possibly missing
    // comma or )". For "f(a..., b)" the loop ends after the comma and want(close) refuses the b.
    bool done = false;
    while (t_.kind != tok::EOF_ && t_.kind != close && !done) {
      done = f();
      if (!got(sep) && t_.kind != close)
        syntax_error(std::string("in ") + context + "; possibly missing " + tok_string(sep) + " or " +
                     tok_string(close));
    }
    // Also the place where a file that ends inside the list fails, since EOF ends the loop without
    // an error of its own.
    want(close);
  }

  // ---- declarations ----
  // SourceFile = PackageClause ";" { ImportDecl ";" } { TopLevelDecl ";" }
  void file_(file& f) {
    if (!got(tok::PACKAGE)) syntax_error("package statement must be first");
    f.package = name();
    want(tok::SEMICOLON);
    while (t_.kind == tok::IMPORT) {
      int32_t start = pos();
      next();
      f.decls.push_back(group(decl_kind::import, start));
      want(tok::SEMICOLON);
    }
    while (t_.kind != tok::EOF_) {
      // Taken before the keyword is consumed, so that the declaration's span includes it; group()
      // and func_decl_() start after the keyword and get the position as an argument.
      int32_t start = pos();
      switch (t_.kind) {
        case tok::CONST: next(); f.decls.push_back(group(decl_kind::const_, start)); break;
        case tok::VAR: next(); f.decls.push_back(group(decl_kind::var, start)); break;
        case tok::TYPE: next(); f.decls.push_back(group(decl_kind::type, start)); break;
        case tok::FUNC: next(); f.decls.push_back(func_decl_(start)); break;
        default: {
          // Recognizes a function whose brace was put on the next line. After "func f()" the line
          // end becomes a semicolon, so the function was stored without a body and the "{" arrives
          // here as if it began a declaration.
          const func_decl* const* last = f.decls.empty() ? nullptr : std::get_if<const func_decl*>(&f.decls.back());
          if (t_.kind == tok::LBRACE && last && !(*last)->body)
            syntax_error("unexpected semicolon or newline before {");
          syntax_error("non-declaration statement outside function body");
        }
      }
      after_top_level();
    }
  }
  void after_top_level() {
    // At EOF a declaration may end without a semicolon. Otherwise one is required, written or
    // inserted.
    if (t_.kind != tok::EOF_ && !got(tok::SEMICOLON)) syntax_error("after top level declaration");
  }

  // Decl = keyword ( Entry | "(" { Entry ";" } ")" )   (the keyword read)
  const gen_decl* group(decl_kind kind, int32_t start) {
    // One of the three vectors is filled, the one that belongs to kind; the others go into the
    // node as empty lists.
    std::vector<value_entry> values;
    std::vector<type_entry> types;
    std::vector<import_entry> imports;
    bool grouped = false;
    auto entry = [&](int32_t index) {
      switch (kind) {
        case decl_kind::import: imports.push_back(import_entry_()); break;
        case decl_kind::const_: values.push_back(const_entry(index)); break;
        case decl_kind::var: values.push_back(var_entry()); break;
        case decl_kind::type: types.push_back(type_entry_()); break;
      }
    };
    if (got(tok::LPAREN)) {
      grouped = true;
      // Counts the entries of a parenthesized group from 0, and const_entry() stores the number,
      // which is what iota means in Go: in "const ( a = iota; b; c )" the entry c gets 2. The
      // other kinds ignore it.
      int32_t index = 0;
      list_of("grouped declaration", tok::SEMICOLON, tok::RPAREN, [&] {
        entry(index++);
        return false;
      });
    } else {
      entry(0);
    }
    return pool_->make<gen_decl>(kind, list(values), list(types), list(imports), grouped, from(start));
  }

  // ImportEntry = [ "." | PackageName ] ImportPath
  import_entry import_entry_() {
    int32_t start = pos();
    ident local{};
    if (t_.kind == tok::IDENT) {
      local = name();
    } else if (t_.kind == tok::PERIOD) {
      // A dot import is kept as a local name whose text is ".", while an import without a name
      // leaves local empty.
      local = ident{t_.loc, str_ref(t_.text)};
      next();
    }
    // Two tests for two messages: a token that is no literal means the path is missing, while a
    // literal of another kind, as in "import 5", is a path of the wrong type.
    if (!is_literal(t_.kind)) syntax_error("missing import path");
    if (t_.kind != tok::STRING) syntax_error("import path must be a string");
    // Hand the decoded bytes to the pool before next(), because they live in t_, which is reused
    // for the following token.
    str_ref path = pool_->make_str(t_.bytes);
    next();
    return import_entry{local, path, from(start)};
  }

  // ConstEntry = IdentifierList [ [ Type ] "=" ExpressionList ]
  value_entry const_entry(int32_t index) {
    int32_t start = pos();
    std::vector<ident> names = name_list(name());
    type_ptr type = nullptr;
    std::vector<expr_ptr> values;
    // A bare name is complete in itself: in "const ( a = 1; b )" the entry b keeps a null type and
    // an empty value list. The ")" is tested too, since the last entry may omit its semicolon.
    if (t_.kind != tok::EOF_ && t_.kind != tok::SEMICOLON && t_.kind != tok::RPAREN) {
      type = type_or_nil();
      if (got_assign()) values = expr_list_();
    }
    return value_entry{list(names), type, list(values), index, from(start)};
  }

  // VarEntry = IdentifierList ( Type [ "=" ExpressionList ] | "=" ExpressionList )
  value_entry var_entry() {
    int32_t start = pos();
    std::vector<ident> names = name_list(name());
    type_ptr type = nullptr;
    std::vector<expr_ptr> values;
    // An "=" right after the names means that the type was left out. In its absence a type is
    // required, so "var x" alone fails in type_() with "unexpected newline, expecting type".
    if (got_assign()) {
      values = expr_list_();
    } else {
      type = type_();
      if (got_assign()) values = expr_list_();
    }
    return value_entry{list(names), type, list(values), 0, from(start)};
  }

  // TypeEntry = identifier [ "=" ] Type
  type_entry type_entry_() {
    int32_t start = pos();
    ident n = name();
    bool alias = got_assign();
    type_ptr type = nullptr;
    // The bracket is read here and not in type_or_nil(), because after a declared name it is
    // ambiguous; passing true tells array_type() about this position.
    if (!alias && t_.kind == tok::LBRACK) {  // an array or a slice type, or type parameters
      int32_t s = pos();
      next();
      type = got(tok::RBRACK) ? mkt(Tslice{type_()}, from(s)) : array_type(s, true);
    } else {
      type = type_or_nil();
    }
    // type_or_nil() reports nothing by itself, so a missing type is caught here, as in "unexpected
    // newline in type declaration".
    if (!type) syntax_error("in type declaration");
    return type_entry{n, alias, type, from(start)};
  }

  // FunctionDecl = "func" [ Receiver ] FunctionName Signature [ FunctionBody ]
  const func_decl* func_decl_(int32_t start) {
    const param_decl* recv = nullptr;
    if (got(tok::LPAREN)) {
      bool variadic = false;
      std::vector<param_decl> r = param_list(tok::RPAREN, variadic);
      // param_list() groups names by type, so "(a, b T)" comes back as one declaration with two
      // names. That is why the next test looks at the names as well as at the number of
      // declarations.
      if (r.empty()) plain_error(t_.loc, "method has no receiver");
      if (r.size() > 1 || r[0].names.size() > 1) plain_error(t_.loc, "method has multiple receivers");
      recv = pool_->make<param_decl>(r[0]);
    }
    if (t_.kind != tok::IDENT) syntax_error("expecting name or (");
    ident n = name();
    if (t_.kind == tok::LBRACK) plain_error(t_.loc, "generic functions are not supported");
    signature sig = func_type();
    stmt_ptr body = nullptr;
    // Without a brace the body stays null. file_() reads that null to explain a "{" that turns up
    // on the following line.
    if (t_.kind == tok::LBRACE) body = func_body();
    return pool_->make<func_decl>(recv, n, sig, body, from(start));
  }

  // FunctionBody = Block   (in a body, composite literals are allowed again)
  stmt_ptr func_body() {
    // A function literal can stand in the header of an if, where xnest_ is -1. Its statements
    // start afresh at 0, so T{} works inside them, and the saved value brings the header's
    // restriction back afterwards. Callers check for "{" first, so the empty context is not
    // printed.
    int saved = xnest_;
    xnest_ = 0;
    stmt_ptr b = block("");
    xnest_ = saved;
    return b;
  }

  // Signature = "(" [ ParameterList [ "," ] ] ")" [ Result ]
  signature func_type() {
    // The "func" keyword, and a function's name, must already be read. The result list stays empty
    // when no type follows, which is where type_or_nil() returning null is needed.
    want(tok::LPAREN);
    bool variadic = false;
    std::vector<param_decl> params = param_list(tok::RPAREN, variadic);
    std::vector<param_decl> results;
    // Result = "(" ParameterList ")" | Type
    if (got(tok::LPAREN)) {
      bool dots = false;
      results = param_list(tok::RPAREN, dots);
    } else if (int32_t start = pos(); type_ptr t = type_or_nil()) {
      results.push_back(param_decl{{}, t, false, from(start)});
    }
    return signature{list(params), list(results), variadic};
  }

  // One parameter as written: a name, a type, or both.
  struct raw_param {
    // A lone identifier is stored here although it may turn out to be a type: in "(a, b int)" the
    // a is a name, in "(int, string)" the int is a type. param_list() decides once it has the
    // whole list.
    ident name;
    type_ptr type = nullptr;
    bool ellipsis = false;
    location loc;
  };

  // ParameterDecl = [ IdentifierList ] [ "..." ] Type
  raw_param param_decl_or_nil(tok close) {
    guard();
    int32_t start = pos();
    raw_param p;
    if (t_.kind == tok::IDENT) {
      ident n = name();
      // A dot after the identifier proves that it is a package name, so the whole entry is a type
      // such as pkg.T. In "a pkg.T" the dot comes later and is read by type_or_nil() below.
      if (t_.kind == tok::PERIOD) {
        p.type = qualified_name(n, start);
        p.loc = from(start);
        return p;
      }
      p.name = n;
    }
    if (t_.kind == tok::ELLIPSIS) {
      next();
      p.type = type_or_nil();
      if (!p.type) syntax_error("... is missing type");
      p.ellipsis = true;
      p.loc = from(start);
      return p;
    }
    // Null is fine here when a name was read, as for a in "(a, b int)". With neither name nor type
    // the entry is empty, and "(,)" gives "unexpected comma, expecting )".
    p.type = type_or_nil();
    if (p.name.name.empty() && !p.type) syntax_error("expecting " + tok_string(close));
    p.loc = from(start);
    return p;
  }

  // ParameterList = ParameterDecl { "," ParameterDecl }: the names given
  // their types, grouped as written (a, b int).
  std::vector<param_decl> param_list(tok close, bool& variadic) {
    std::vector<raw_param> raw;
    list_of("parameter list", tok::COMMA, close, [&] {
      raw.push_back(param_decl_or_nil(close));
      return false;
    });
    // Counts the entries that have both a name and a type. Zero means a list of types; a number
    // equal to the list's size means that it is named throughout; between the two, the lone names
    // must borrow a type from their right.
    size_t named = 0;
    for (const auto& p : raw)
      if (!p.name.name.empty() && p.type) named++;
    std::vector<param_decl> out;
    if (raw.empty()) return out;
    // Taken from the last entry. An empty list returns before this line, so the caller must have
    // set variadic beforehand.
    variadic = raw.back().ellipsis;
    if (named == 0) {
      // all unnamed: the lone names are type names
      for (auto& p : raw) {
        type_ptr t = p.type ? p.type : mkt(Tname{ident{}, p.name}, p.name.loc);
        out.push_back(param_decl{{}, t, p.ellipsis, p.loc});
      }
      return out;
    }
    if (named != raw.size()) {
      bool bad = false;
      location err{};
      type_ptr typ = nullptr;
      // Walks from the right, with typ holding the nearest type to the right. In "(a, b int)" the
      // a finds int and is fine; in "(a int, []string)" the second entry has a type and no name;
      // in "(a int, b)" the b finds no type. err is overwritten on the way, so the leftmost
      // offender is reported.
      for (size_t i = raw.size(); i-- > 0;) {
        if (raw[i].type) {
          typ = raw[i].type;
          if (raw[i].name.name.empty()) {
            bad = true;
            err = raw[i].type->loc;
          }
        } else if (!typ) {
          bad = true;
          err = raw[i].name.loc;
        }
      }
      if (bad) syntax_error_at(err, "mixed named and unnamed parameters");
    }
    std::vector<ident> names;
    int32_t start = -1;
    // Names pile up until an entry brings the type. "(a, b int, c string)" gives {a, b: int} and
    // {c: string}, each spanning from its first name, with -1 marking that a new group starts. The
    // test above guarantees that the last entry has a type, so no names are left over.
    for (const auto& p : raw) {
      if (start < 0) start = p.loc.loc_start;
      names.push_back(p.name);
      if (p.type) {
        out.push_back(param_decl{list(names), p.type, p.ellipsis, location{start, p.loc.loc_end}});
        names.clear();
        start = -1;
      }
    }
    return out;
  }

  // ---- types ----
  // Type = TypeName | TypeLit | "(" Type ")"
  type_ptr type_() {
    type_ptr t = type_or_nil();
    if (!t) syntax_error("expecting type");
    return t;
  }

  // TypeName = identifier | PackageName "." identifier
  type_ptr qualified_name(ident first, int32_t start) {
    // The first identifier is already read. Without a dot it is the type's own name, and the
    // package part of Tname stays empty.
    if (got(tok::PERIOD)) {
      ident sel = name();
      return mkt(Tname{first, sel}, from(start));
    }
    return mkt(Tname{ident{}, first}, from(start));
  }

  // TypeLit = ArrayType | StructType | PointerType | FunctionType |
  //           InterfaceType | SliceType | MapType | ChannelType
  type_ptr type_or_nil() {
    // Returns null without consuming anything when the token cannot start a type, which lets
    // callers treat a type as optional or choose their own message. Once a type has begun, a
    // missing part raises an error.
    guard();
    int32_t start = pos();
    switch (t_.kind) {
      case tok::MUL: {
        next();
        type_ptr elem = type_();
        return mkt(Tpointer{elem}, from(start));
      }
      // Tchan stores the element type and no direction, so "<-chan T", "chan<- T" and "chan T"
      // build the same kind of node.
      case tok::ARROW: {  // <-chan T
        next();
        want(tok::CHAN);
        type_ptr elem = chan_elem();
        return mkt(Tchan{elem}, from(start));
      }
      case tok::FUNC: {
        next();
        signature sig = func_type();
        return mkt(Tfunc{sig}, from(start));
      }
      case tok::LBRACK: {  // "[" [ Length | "..." ] "]" Type
        next();
        if (got(tok::RBRACK)) {
          type_ptr elem = type_();
          return mkt(Tslice{elem}, from(start));
        }
        return array_type(start);
      }
      case tok::CHAN: {  // chan [<-] T
        next();
        got(tok::ARROW);
        type_ptr elem = chan_elem();
        return mkt(Tchan{elem}, from(start));
      }
      case tok::MAP: {  // map "[" Type "]" Type
        next();
        want(tok::LBRACK);
        type_ptr key = type_();
        want(tok::RBRACK);
        type_ptr value = type_();
        return mkt(Tmap{key, value}, from(start));
      }
      // struct_type() and interface_type() consume their own keyword, unlike func_type(), so there
      // is no next() here.
      case tok::STRUCT: return struct_type();
      case tok::INTERFACE: return interface_type();
      case tok::IDENT: {
        ident n = name();
        return qualified_name(n, start);
      }
      case tok::LPAREN: {
        next();
        type_ptr inner = type_();
        want(tok::RPAREN);
        return mkt(Tparen{inner}, from(start));
      }
      default: return nullptr;
    }
  }

  // ArrayType = "[" ( ArrayLength | "..." ) "]" ElementType   (the "[" read)
  // `named`: right after a type declaration's name, where `[T any]` or
  // `[K, V any]` would be type parameters
  type_ptr array_type(int32_t start, bool named = false) {
    // Stays null for "[...]T", where the length comes from the literal's elements.
    expr_ptr len = nullptr;
    if (!got(tok::ELLIPSIS)) {
      // Inside the brackets a brace cannot be mistaken for the body of an if or for. Going from -1
      // to 0 lets the length expression contain a composite literal even in a header.
      xnest_++;
      len = expr();
      xnest_--;
    }
    if (named && t_.kind != tok::RBRACK && std::holds_alternative<Eident>(len->desc))
      plain_error(t_.loc, "generic types are not supported");
    if (t_.kind == tok::COMMA) syntax_error("unexpected comma; expecting ]");
    want(tok::RBRACK);
    type_ptr elem = type_();
    return mkt(Tarray{len, elem}, from(start));
  }

  type_ptr chan_elem() {
    type_ptr t = type_or_nil();
    if (!t) syntax_error("missing channel element type");
    return t;
  }

  // StructType = "struct" "{" { FieldDecl ";" } "}"
  type_ptr struct_type() {
    int32_t start = pos();
    want(tok::STRUCT);
    want(tok::LBRACE);
    std::vector<field_decl> fields;
    // The separator is mostly the semicolon inserted at a line end. list_of() lets the last one be
    // absent, so "struct{ a int; b int }" fits on one line.
    list_of("struct type", tok::SEMICOLON, tok::RBRACE, [&] {
      fields.push_back(field_decl_());
      return false;
    });
    return mkt(Tstruct{list(fields)}, from(start));
  }

  str_ref tag() {
    if (!is_literal(t_.kind)) return str_ref();
    str_ref s = t_.kind == tok::STRING ? pool_->make_str(t_.bytes) : str_ref(t_.text);
    next();
    return s;
  }

  // FieldDecl = ( IdentifierList Type | EmbeddedField ) [ Tag ]
  // EmbeddedField = [ "*" ] TypeName
  field_decl field_decl_() {
    int32_t start = pos();
    switch (t_.kind) {
      case tok::IDENT: {
        ident n = name();
        // These tokens show that the identifier was an embedded type: a dot continues pkg.T, a
        // literal is its tag, and a semicolon or "}" ends the field. Anything else makes it the
        // first of the field names, with a type required after them.
        if (t_.kind == tok::PERIOD || is_literal(t_.kind) || t_.kind == tok::SEMICOLON || t_.kind == tok::RBRACE) {
          type_ptr t = qualified_name(n, start);
          str_ref tg = tag();
          return field_decl{{}, t, tg, from(start)};
        }
        std::vector<ident> names = name_list(n);
        type_ptr t = type_();
        str_ref tg = tag();
        return field_decl{list(names), t, tg, from(start)};
      }
      case tok::MUL: {
        next();
        if (t_.kind == tok::LPAREN) syntax_error("cannot parenthesize embedded type");
        // The inner name starts after the "*", so the element type and the pointer type around it
        // get different spans.
        int32_t tstart = pos();
        type_ptr t = qualified_name(name(), tstart);
        type_ptr p = mkt(Tpointer{t}, from(start));
        str_ref tg = tag();
        return field_decl{{}, p, tg, from(start)};
      }
      case tok::LPAREN: syntax_error("cannot parenthesize embedded type");
      default: syntax_error("expecting field name or embedded type");
    }
  }

  // InterfaceType = "interface" "{" { ( MethodEntry | TypeName ) ";" } "}"
  // MethodEntry = MethodName Signature
  type_ptr interface_type() {
    int32_t start = pos();
    want(tok::INTERFACE);
    want(tok::LBRACE);
    std::vector<field_decl> methods;
    // A method is stored as a field with one name and a function type, an embedded interface as a
    // field without names. The token after the identifier decides: "(" begins a signature.
    list_of("interface type", tok::SEMICOLON, tok::RBRACE, [&] {
      int32_t mstart = pos();
      if (t_.kind == tok::IDENT) {
        ident n = name();
        if (t_.kind == tok::LPAREN) {
          signature sig = func_type();
          type_ptr f = mkt(Tfunc{sig}, from(mstart));
          methods.push_back(field_decl{list(std::vector<ident>{n}), f, str_ref(), from(mstart)});
        } else {
          type_ptr t = qualified_name(n, mstart);
          if (t_.kind == tok::OR) plain_error(t_.loc, "type constraints are not supported");
          methods.push_back(field_decl{{}, t, str_ref(), from(mstart)});
        }
      } else if (t_.kind == tok::LPAREN) {
        syntax_error("cannot parenthesize embedded type");
      } else if (t_.kind == tok::TILDE) {
        plain_error(t_.loc, "type constraints are not supported");
      } else {
        // The type is parsed just to choose the message. "interface { []int }" holds a well-formed
        // type and gets the message about constraints, while a token that starts no type gets the
        // syntax error below.
        if (type_or_nil()) plain_error(location{mstart, mstart + 1}, "type constraints are not supported");
        syntax_error("expecting ~ term or type");
      }
      return false;
    });
    return mkt(Tinterface{list(methods)}, from(start));
  }

  // The type an expression stands for, in a type switch case or as the
  // type of a composite literal; null when it is not one.
  type_ptr type_of_expr(expr_ptr x) {
    // The expression grammar reads *T or pkg.T before it is known that a type is meant, so this
    // builds the type from the finished expression. Null from an inner part makes the whole result
    // null, and x itself is not changed.
    guard();
    return std::visit(Support::overloaded{
                          [&](const Eident& i) -> type_ptr { return mkt(Tname{ident{}, i.id}, x->loc); },
                          [&](const Eselector& s) -> type_ptr {
                            // A type has at most one qualifier: pkg.T converts, while a.b.c, whose
                            // left side is itself a selector, does not.
                            if (auto p = std::get_if<Eident>(&s.x->desc)) return mkt(Tname{p->id, s.sel}, x->loc);
                            return nullptr;
                          },
                          [&](const Etype& t) -> type_ptr { return t.type; },
                          [&](const Eparen& p) -> type_ptr {
                            type_ptr inner = type_of_expr(p.x);
                            return inner ? mkt(Tparen{inner}, x->loc) : nullptr;
                          },
                          [&](const Eunary& u) -> type_ptr {
                            if (u.op != unary_op::deref) return nullptr;
                            type_ptr inner = type_of_expr(u.x);
                            return inner ? mkt(Tpointer{inner}, x->loc) : nullptr;
                          },
                          [](const auto&) -> type_ptr { return nullptr; },
                      },
                      x->desc);
  }

  // Whether x is certainly a value, not a type (for `x[i] {`).
  bool is_value(expr_ptr x) const {
    // Names and selectors count as "not certain", since they may denote types, and so does a
    // dereference of one. In a[0] the literal index settles it, while a[i] stays open. There is no
    // catch-all case, so a new expression kind fails to compile until it is listed here.
    guard();
    return std::visit(Support::overloaded{
                          [](const Eint&) { return true; }, [](const Efloat&) { return true; },
                          [](const Eimag&) { return true; }, [](const Erune&) { return true; },
                          [](const Estring&) { return true; }, [](const Ecomposite&) { return true; },
                          [](const Efunc_lit&) { return true; }, [](const Eslice&) { return true; },
                          [](const Etype_assert&) { return true; }, [](const Ecall&) { return true; },
                          [](const Ebinary&) { return true; },
                          [this](const Eunary& u) { return u.op != unary_op::deref || is_value(u.x); },
                          [this](const Eparen& p) { return is_value(p.x); },
                          [this](const Eindex& i) { return is_value(i.x) || is_value(i.index); },
                          [](const Eident&) { return false; }, [](const Eselector&) { return false; },
                          [](const Etype&) { return false; },
                      },
                      x->desc);
  }

  // ---- statements ----
  // Block = "{" StatementList "}"
  stmt_ptr block(const char* context) {
    guard();
    int32_t start = pos();
    // The context ends the message: a line break after the condition of an if gives "unexpected
    // newline, expecting { after if clause".
    if (!got(tok::LBRACE)) syntax_error(std::string("expecting { after ") + context);
    std::vector<stmt_ptr> stmts = stmt_list();
    // Copied before want() moves t_ past the brace.
    location rbrace = t_.loc;
    want(tok::RBRACE);
    return mks(Sblock{list(stmts), rbrace}, from(start));
  }

  // StatementList = { Statement ";" }   (";" optional before "}")
  std::vector<stmt_ptr> stmt_list() {
    std::vector<stmt_ptr> out;
    // Stopping at "case" and "default" lets blocks and switch clauses share this loop. A caller
    // parsing a plain block then rejects those tokens when it asks for "}".
    while (t_.kind != tok::EOF_ && t_.kind != tok::RBRACE && t_.kind != tok::CASE && t_.kind != tok::DEFAULT) {
      stmt_ptr s = stmt_or_nil();
      // Null means that the token cannot start a statement. It stays unread, and the caller's
      // demand for its closing token produces the error.
      if (!s) break;
      out.push_back(s);
      if (!got(tok::SEMICOLON) && t_.kind != tok::RBRACE) syntax_error("at end of statement");
    }
    return out;
  }

  // Statement = Declaration | LabeledStmt | SimpleStmt | GoStmt | ReturnStmt |
  //   BreakStmt | ContinueStmt | GotoStmt | FallthroughStmt | Block | IfStmt |
  //   SwitchStmt | SelectStmt | ForStmt | DeferStmt | EmptyStmt
  stmt_ptr stmt_or_nil() {
    guard();
    int32_t start = pos();
    if (t_.kind == tok::IDENT) {
      // A label, an assignment, a call and a send can all begin with an identifier, so the
      // expressions are read first and the token after them decides. A lone name before ":" is a
      // label.
      std::vector<expr_ptr> lhs = expr_list_();
      if (lhs.size() == 1 && t_.kind == tok::COLON)
        if (auto id = std::get_if<Eident>(&lhs[0]->desc)) return labeled(id->id, start);
      return simple_stmt(std::move(lhs), start, tok::EOF_).s;
    }
    switch (t_.kind) {
      case tok::VAR: case tok::CONST: case tok::TYPE: {
        decl_kind k = t_.kind == tok::VAR ? decl_kind::var : t_.kind == tok::CONST ? decl_kind::const_ : decl_kind::type;
        next();
        const gen_decl* d = group(k, start);
        return mks(Sdecl{d}, from(start));
      }
      case tok::LBRACE: return block("");
      case tok::ADD: case tok::SUB: case tok::MUL: case tok::AND: case tok::XOR: case tok::NOT:
      case tok::INT: case tok::FLOAT: case tok::IMAG: case tok::RUNE: case tok::STRING:
      case tok::FUNC: case tok::LPAREN: case tok::LBRACK: case tok::STRUCT: case tok::MAP: case tok::CHAN:
      case tok::INTERFACE: case tok::ARROW:
        // The empty list asks simple_stmt() to read the expressions itself. EOF_ as the keyword
        // switches off range clauses and type switch guards, which belong to headers, so s is set
        // on return.
        return simple_stmt({}, start, tok::EOF_).s;
      case tok::FOR: return for_stmt();
      case tok::SWITCH: return switch_stmt();
      case tok::SELECT: return select_stmt();
      case tok::IF: return if_stmt();
      case tok::FALLTHROUGH:
        next();
        return mks(Sbranch{branch_kind::fallthrough, ident{}}, from(start));
      case tok::BREAK: case tok::CONTINUE: {
        branch_kind k = t_.kind == tok::BREAK ? branch_kind::break_ : branch_kind::continue_;
        next();
        ident label{};
        if (t_.kind == tok::IDENT) label = name();
        return mks(Sbranch{k, label}, from(start));
      }
      case tok::GO: case tok::DEFER: return call_stmt();
      case tok::GOTO: {
        next();
        ident label = name();
        return mks(Sbranch{branch_kind::goto_, label}, from(start));
      }
      case tok::RETURN: {
        next();
        std::vector<expr_ptr> results;
        if (t_.kind != tok::SEMICOLON && t_.kind != tok::RBRACE) results = expr_list_();
        return mks(Sreturn{list(results)}, from(start));
      }
      // The semicolon is left unread, so the span is empty. stmt_list() consumes it as this
      // statement's terminator, which is also what keeps its loop moving.
      case tok::SEMICOLON: return mks(Sempty{}, location{start, start});
      default: return nullptr;
    }
  }

  // LabeledStmt = Label ":" Statement   (the label read)
  stmt_ptr labeled(ident label, int32_t start) {
    location colon = t_.loc;
    want(tok::COLON);
    stmt_ptr body;
    // A label may be the last thing in a block, as in "done: }", and then gets an empty statement.
    // Elsewhere a statement has to follow, and the error points at the colon, which is why its
    // location is kept.
    if (t_.kind == tok::RBRACE) {
      body = mks(Sempty{}, location{pos(), pos()});
    } else {
      body = stmt_or_nil();
      if (!body) syntax_error_at(colon, "missing statement after label");
    }
    return mks(Slabeled{label, body}, from(start));
  }

  // GoStmt = "go" Expression   DeferStmt = "defer" Expression
  stmt_ptr call_stmt() {
    int32_t start = pos();
    bool go = t_.kind == tok::GO;
    next();
    // Reads a primary expression and not a full one, so "go f() + 1" stops after the call and
    // stmt_list() complains about the "+".
    expr_ptr x = primary_expr();
    const char* what = go ? "go" : "defer";
    // Tested before the call test, since "go (f())" is an Eparen and would otherwise get the less
    // fitting message.
    if (std::holds_alternative<Eparen>(x->desc))
      plain_error(x->loc, std::string("expression in ") + what + " must not be parenthesized");
    if (!std::holds_alternative<Ecall>(x->desc))
      plain_error(x->loc, std::string("expression in ") + what + " must be function call");
    return go ? mks(Sgo{x}, from(start)) : mks(Sdefer{x}, from(start));
  }

  // SimpleStmt = ExpressionStmt | SendStmt | IncDecStmt | Assignment | ShortVarDecl
  // (in a for header also RangeClause; in a switch header also a type
  // switch guard)
  simple_result simple_stmt(std::vector<expr_ptr> lhs, int32_t start, tok keyword) {
    simple_result r;
    // The form without variables, "for range x". It has to be tested before any expression is
    // read, because "range" cannot start one.
    if (keyword == tok::FOR && t_.kind == tok::RANGE) {
      next();
      r.is_range = true;
      r.range_x = expr();
      r.loc = from(start);
      return r;
    }
    if (lhs.empty()) lhs = expr_list_();
    // A single expression not followed by "=" or ":=" is handled here. Several expressions must be
    // followed by one of those two, so "a, b" alone falls through to the error at the end.
    if (lhs.size() == 1 && t_.kind != tok::ASSIGN && t_.kind != tok::DEFINE) {
      location op_loc = t_.loc;
      r.op = op_loc;
      assign_op op;
      if (assign_of(t_.kind, op)) {
        next();
        expr_ptr rhs = expr();
        r.s = mks(Sassign{list(lhs), op, list(std::vector<expr_ptr>{rhs}), op_loc}, from(start));
      } else if (t_.kind == tok::INC || t_.kind == tok::DEC) {
        bool inc = t_.kind == tok::INC;
        next();
        r.s = mks(Sincdec{lhs[0], inc}, from(start));
      } else if (t_.kind == tok::ARROW) {
        next();
        expr_ptr v = expr();
        r.s = mks(Ssend{lhs[0], v}, from(start));
      } else {
        r.s = mks(Sexpr{lhs[0]}, from(start));
        // The statement stays an Sexpr and the guard is noted beside it, so header() can use
        // either.
        if (keyword == tok::SWITCH) r.guard = switch_guard(lhs[0]);
      }
      r.loc = from(start);
      return r;
    }
    if (t_.kind == tok::ASSIGN || t_.kind == tok::DEFINE) {
      location op_loc = t_.loc;
      r.op = op_loc;
      bool def = t_.kind == tok::DEFINE;
      next();
      // The range keyword shows up after the assignment operator is consumed, so the variables
      // have already been parsed as ordinary expressions in lhs. "for i, v := range x" gives key
      // i, value v and define true.
      if (keyword == tok::FOR && t_.kind == tok::RANGE) {
        next();
        if (lhs.size() > 2) plain_error(lhs[2]->loc, "range clause permits at most two iteration variables");
        r.is_range = true;
        r.key = lhs[0];
        r.value = lhs.size() > 1 ? lhs[1] : nullptr;
        r.define = def;
        r.range_x = expr();
        r.loc = from(start);
        return r;
      }
      std::vector<expr_ptr> rhs = expr_list_();
      r.loc = from(start);
      // Binds a name when one identifier is defined from x.(type). The statement then becomes the
      // bare assertion, with the name in bind. Other shapes go on to become an ordinary
      // definition.
      if (keyword == tok::SWITCH && def && lhs.size() == 1 && rhs.size() == 1)
        if (expr_ptr g = switch_guard(rhs[0]))
          if (auto id = std::get_if<Eident>(&lhs[0]->desc)) {
            r.guard = g;
            r.bind = id->id;
            r.s = mks(Sexpr{rhs[0]}, r.loc);
            return r;
          }
      r.s = mks(Sassign{list(lhs), def ? assign_op::define : assign_op::assign, list(rhs), op_loc}, r.loc);
      return r;
    }
    syntax_error("expecting := or = or comma");
  }

  // The x of x.(type), when e is one.
  static expr_ptr switch_guard(expr_ptr e) {
    // x.(type) is represented as a type assertion whose type is null; x.(T) has a type and gives
    // null here.
    auto a = std::get_if<Etype_assert>(&e->desc);
    return a && !a->type ? a->x : nullptr;
  }

  // The short text of a statement, as Go's messages quote it.
  std::string stmt_text(stmt_ptr s) {
    if (auto a = std::get_if<Sassign>(&s->desc)) {
      // Indexed by the numeric value of assign_op, so the order must match that enum. Plain "=" is
      // handled on the next line, because its text differs: "assignment (x) = (1)".
      static const char* const ops[] = {"=", ":=", "*=", "/=", "%=", "<<=", ">>=", "&=", "&^=", "+=", "-=", "|=", "^="};
      if (a->op == assign_op::assign) return "assignment (" + list_text(a->lhs) + ") = (" + list_text(a->rhs) + ")";
      return list_text(a->lhs) + " " + ops[size_t(a->op)] + " " + list_text(a->rhs);
    }
    if (auto i = std::get_if<Sincdec>(&s->desc)) return expr_text(i->x) + (i->inc ? "++" : "--");
    if (auto c = std::get_if<Ssend>(&s->desc)) return expr_text(c->chan) + " <- " + expr_text(c->value);
    return "statement";
  }
  std::string list_text(expr_list l) {
    std::string out;
    for (size_t k = 0; k < l.size(); k++) out += (k ? ", " : "") + expr_text(l[k]);
    return out;
  }
  // The source text of an expression (the bytes of its span).
  std::string expr_text(expr_ptr x) {
    // Works because locations are byte offsets into the source that the lexer holds. The text is
    // copied as written, with its inner spaces and line breaks.
    return std::string(lex_.source().substr(size_t(x->loc.loc_start), size_t(x->loc.loc_end - x->loc.loc_start)));
  }

  // For a range clause only range is filled in. guard is non-null for a type switch, and
  // for_stmt() and switch_stmt() choose their node kind by these two.
  struct header_result {
    stmt_ptr init = nullptr;
    expr_ptr cond = nullptr;
    stmt_ptr post = nullptr;
    simple_result range;  // is_range for a range clause
    ident bind;
    expr_ptr guard = nullptr;
  };

  // Header = [ SimpleStmt ";" ] Condition   (if, switch)
  //        | [ InitStmt ] ";" [ Condition ] ";" [ PostStmt ] | RangeClause   (for)
  header_result header(tok keyword) {
    header_result h;
    want(keyword);
    // Nothing to parse in "for {" or "switch {", and xnest_ has not been touched yet, so returning
    // early needs no cleanup.
    if (t_.kind == tok::LBRACE) {
      if (keyword == tok::IF) syntax_error("missing condition in if statement");
      return h;
    }
    int outer = xnest_;
    // Makes the "{" after a name open the body: in "if x == T {" the T is not the start of a
    // literal T{...}. Parentheses, brackets and argument lists raise the level to 0 again, so "if
    // x == (T{}) {" works.
    xnest_ = -1;
    simple_result init;
    bool has_init = false;
    if (t_.kind != tok::SEMICOLON) {
      if (got(tok::VAR))
        syntax_error(std::string("var declaration not allowed in ") + Golexer::tok_text(keyword) + " initializer");
      init = simple_stmt({}, pos(), keyword);
      has_init = true;
      if (init.is_range) {
        // This return bypasses the end of the function, so the outer level is put back here too;
        // otherwise the loop body would still be parsed under the header's rule.
        xnest_ = outer;
        h.range = init;
        return h;
      }
    }
    simple_result cond;
    bool has_cond = false;
    location semi{};
    bool semi_seen = false;
    // A "{" here means that the statement just read was the only one and is the condition; the
    // else branch moves it there. Otherwise a semicolon must follow, and the first statement
    // becomes init.
    if (t_.kind != tok::LBRACE) {
      if (t_.kind == tok::SEMICOLON) {
        semi = t_.loc;
        semi_seen = true;
        next();
      } else {
        // The token is known not to be "{", so this call does not return; it is there for its
        // message, "expecting {".
        want(tok::LBRACE);
      }
      if (keyword == tok::FOR) {
        // Both the condition and the post statement may be absent, as in "for ;; {", but the
        // second semicolon is required.
        if (t_.kind != tok::SEMICOLON) {
          if (t_.kind == tok::LBRACE) syntax_error("expecting for loop condition");
          cond = simple_stmt({}, pos(), tok::EOF_);
          has_cond = true;
        }
        want(tok::SEMICOLON);
        if (t_.kind != tok::LBRACE) {
          simple_result post = simple_stmt({}, pos(), tok::EOF_);
          if (auto a = std::get_if<Sassign>(&post.s->desc); a && a->op == assign_op::define)
            syntax_error_at(post.op, "cannot declare in post statement of for loop");
          h.post = post.s;
        }
      } else if (t_.kind != tok::LBRACE) {
        // The keyword is passed on so that a type switch guard is recognized after an init
        // statement too, as in "switch y := f(); v := y.(type) {".
        cond = simple_stmt({}, pos(), keyword);
        has_cond = true;
      }
      if (has_init) h.init = init.s;
    } else {
      cond = init;
      has_cond = has_init;
    }
    if (!has_cond) {
      if (keyword == tok::IF && semi_seen) {
        // Points at the semicolon, since in "if x := f(); {" the condition should have followed
        // it. For a switch or a for, a missing condition is legal and h.cond stays null.
        syntax_error_at(semi, "missing condition in if statement");
      }
    } else if (cond.guard) {
      h.guard = cond.guard;
      h.bind = cond.bind;
      // std::get cannot fail here, because simple_stmt() sets guard together with an Sexpr.
      h.cond = std::get<Sexpr>(cond.s->desc).x;
    } else if (auto e = std::get_if<Sexpr>(&cond.s->desc)) {
      h.cond = e->x;
    } else {
      // A condition must be an expression. "if x = 1 {" gives "cannot use assignment (x) = (1) as
      // value", and "if x := 1 {" gives "cannot use x := 1 as value", both at the operator.
      syntax_error_at(cond.op, "cannot use " + stmt_text(cond.s) + " as value");
    }
    xnest_ = outer;
    return h;
  }

  // IfStmt = "if" [ SimpleStmt ";" ] Expression Block [ "else" ( IfStmt | Block ) ]
  stmt_ptr if_stmt() {
    // Needed because an else-if chain recurses once per link: the next if becomes the else_
    // statement of this one.
    guard();
    int32_t start = pos();
    header_result h = header(tok::IF);
    stmt_ptr then = block("if clause");
    stmt_ptr else_ = nullptr;
    if (got(tok::ELSE)) {
      if (t_.kind == tok::IF) else_ = if_stmt();
      else if (t_.kind == tok::LBRACE) else_ = block("");
      else syntax_error("else must be followed by if or statement block");
    }
    return mks(Sif{h.init, h.cond, then, else_}, from(start));
  }

  // ForStmt = "for" [ Condition | ForClause | RangeClause ] Block
  // RangeClause = [ ExpressionList "=" | IdentifierList ":=" ] "range" Expression
  stmt_ptr for_stmt() {
    int32_t start = pos();
    header_result h = header(tok::FOR);
    stmt_ptr body = block("for clause");
    if (h.range.is_range)
      return mks(Srange{h.range.key, h.range.value, h.range.define, h.range.range_x, body}, from(start));
    return mks(Sfor{h.init, h.cond, h.post, body}, from(start));
  }

  // SwitchStmt = "switch" [ SimpleStmt ";" ] [ Expression ] "{" { CaseClause } "}"
  // TypeSwitchStmt = "switch" [ SimpleStmt ";" ] [ identifier ":=" ] PrimaryExpr "." "(" "type" ")" "{" ... "}"
  stmt_ptr switch_stmt() {
    int32_t start = pos();
    header_result h = header(tok::SWITCH);
    // Uses got() with its own message, not want(), whose words would be "unexpected ..., expecting
    // {".
    if (!got(tok::LBRACE)) syntax_error("missing { after switch clause");
    std::vector<case_clause> clauses;
    while (t_.kind != tok::EOF_ && t_.kind != tok::RBRACE) clauses.push_back(case_clause_(h.guard != nullptr));
    location rbrace = t_.loc;
    want(tok::RBRACE);
    // A type switch keeps the guarded operand and the bound name; h.cond, which holds the whole
    // x.(type), is dropped.
    if (h.guard) return mks(Stype_switch{h.init, h.bind, h.guard, list(clauses)}, from(start));
    return mks(Sswitch{h.init, h.cond, list(clauses), rbrace}, from(start));
  }

  // CaseClause = ( "case" ExpressionList | "default" ) ":" StatementList
  case_clause case_clause_(bool types) {
    int32_t start = pos();
    std::vector<expr_ptr> exprs;
    bool is_default = false;
    if (got(tok::CASE)) {
      exprs = expr_list_();
      // Case entries were read as expressions, so in a type switch they are turned into types
      // here: *T arrives as a dereference and pkg.T as a selector. nil stays an identifier, and an
      // entry that cannot be a type is left as it was. A replacement gets a new id, so not every
      // id belongs to a node still in the tree.
      if (types)
        for (auto& e : exprs) {
          bool is_nil = false;
          if (auto id = std::get_if<Eident>(&e->desc)) is_nil = id->id.name == "nil";
          if (is_nil || std::holds_alternative<Etype>(e->desc)) continue;
          if (type_ptr t = type_of_expr(e)) e = mk(Etype{t}, e->loc);
        }
    } else if (got(tok::DEFAULT)) {
      is_default = true;
    } else {
      syntax_error("expecting case or default or }");
    }
    want(tok::COLON);
    std::vector<stmt_ptr> body = stmt_list();
    return case_clause{list(exprs), is_default, list(body), from(start)};
  }

  // SelectStmt = "select" "{" { CommClause } "}"
  // CommClause = ( "case" ( SendStmt | RecvStmt ) | "default" ) ":" StatementList
  stmt_ptr select_stmt() {
    int32_t start = pos();
    want(tok::SELECT);
    if (!got(tok::LBRACE)) syntax_error("missing { after select clause");
    while (t_.kind != tok::EOF_ && t_.kind != tok::RBRACE) {
      if (got(tok::CASE)) {
        // The clauses are parsed for their syntax and the results dropped, as Sselect stores none
        // of them. Their expressions have still taken ids.
        simple_stmt({}, pos(), tok::EOF_);
      } else if (!got(tok::DEFAULT)) {
        syntax_error("expecting case or default or }");
      }
      want(tok::COLON);
      stmt_list();
    }
    want(tok::RBRACE);
    return mks(Sselect{}, from(start));
  }

  // ---- expressions ----
  // ExpressionList = Expression { "," Expression }
  std::vector<expr_ptr> expr_list_() {
    std::vector<expr_ptr> out{expr()};
    while (got(tok::COMMA)) out.push_back(expr());
    return out;
  }

  // Expression = UnaryExpr | Expression binary_op Expression
  expr_ptr expr() { return binary_expr(nullptr, 0); }

  expr_ptr binary_expr(expr_ptr x, int prec) {
    guard();
    if (!x) x = unary_expr();
    // Precedence climbing: the right operand takes operators that bind tighter than this one. In
    // "a + b * c" the recursive call runs with 4 and absorbs "* c", whose precedence is 5. In "a -
    // b - c" it returns b, because 4 is not above 4, and the loop builds (a - b) - c.
    while (precedence(t_.kind) > prec) {
      location op_loc = t_.loc;
      int tprec = precedence(t_.kind);
      binary_op op = binary_of(t_.kind);
      next();
      expr_ptr y = binary_expr(nullptr, tprec);
      x = mk(Ebinary{op, x, y, op_loc}, location{x->loc.loc_start, y->loc.loc_end});
    }
    return x;
  }

  // UnaryExpr = PrimaryExpr | unary_op UnaryExpr
  expr_ptr unary_expr() {
    guard();
    int32_t start = pos();
    unary_op op;
    switch (t_.kind) {
      case tok::ADD: op = unary_op::plus; break;
      case tok::SUB: op = unary_op::neg; break;
      case tok::NOT: op = unary_op::not_; break;
      case tok::XOR: op = unary_op::complement; break;
      case tok::MUL: op = unary_op::deref; break;
      case tok::AND: op = unary_op::addr; break;
      case tok::ARROW: op = unary_op::recv; break;
      case tok::TILDE: plain_error(t_.loc, "cannot use ~ outside of interface or type constraint");
      default: return primary_expr();
    }
    next();
    expr_ptr x = unary_expr();
    // Go allows &(T{}), so the parentheses are dropped and later stages see the operand directly.
    if (op == unary_op::addr) x = unparen(x);
    // When the operand is already a type, as in *[]int, the result is a pointer type and no
    // dereference. For *T with a plain name this cannot be known yet, so it stays an Eunary for
    // type_of_expr() to convert where a type is needed.
    if (op == unary_op::deref)
      if (auto t = std::get_if<Etype>(&x->desc)) return mk(Etype{mkt(Tpointer{t->type}, from(start))}, from(start));
    // The arrow of "<-chan int" has been taken as a receive operator by now. An operand that is a
    // channel type shows that it was part of the type, so the type is rebuilt with a span that
    // includes the arrow.
    if (op == unary_op::recv)
      if (auto t = std::get_if<Etype>(&x->desc); t && std::holds_alternative<Tchan>(t->type->desc))
        return mk(Etype{mkt(Tchan{std::get<Tchan>(t->type->desc).elem}, from(start))}, from(start));
    return mk(Eunary{op, x}, from(start));
  }

  // Operand = Literal | OperandName | "(" Expression ")" | FunctionLit | a type
  expr_ptr operand() {
    guard();
    int32_t start = pos();
    switch (t_.kind) {
      case tok::IDENT: {
        ident n = name();
        return mk(Eident{n}, n.loc);
      }
      case tok::INT: {
        // Literal nodes are built before next(), because value, text and location all come from
        // the current token.
        expr_ptr e = mk(Eint{t_.value, t_.big, str_ref(t_.text)}, t_.loc);
        next();
        return e;
      }
      case tok::FLOAT: case tok::IMAG: {
        expr_ptr e = t_.kind == tok::FLOAT ? mk(Efloat{str_ref(t_.text)}, t_.loc) : mk(Eimag{str_ref(t_.text)}, t_.loc);
        next();
        return e;
      }
      case tok::RUNE: {
        expr_ptr e = mk(Erune{int32_t(t_.value)}, t_.loc);
        next();
        return e;
      }
      case tok::STRING: {
        expr_ptr e = mk(Estring{pool_->make_str(t_.bytes)}, t_.loc);
        next();
        return e;
      }
      case tok::LPAREN: {
        next();
        // Within parentheses a "{" cannot be the body of the enclosing statement, so composite
        // literals are allowed again there.
        xnest_++;
        expr_ptr x = expr();
        xnest_--;
        want(tok::RPAREN);
        return mk(Eparen{x}, from(start));
      }
      case tok::FUNC: {
        next();
        signature sig = func_type();
        // The brace separates a function literal from a function type such as func(int) string,
        // which can appear in an expression as a conversion or an argument.
        if (t_.kind == tok::LBRACE) {
          xnest_++;
          stmt_ptr body = func_body();
          xnest_--;
          return mk(Efunc_lit{sig, body}, from(start));
        }
        return mk(Etype{mkt(Tfunc{sig}, from(start))}, from(start));
      }
      case tok::LBRACK: case tok::CHAN: case tok::MAP: case tok::STRUCT: case tok::INTERFACE: {
        type_ptr t = type_();
        return mk(Etype{t}, from(start));
      }
      default: syntax_error("expecting expression");
    }
  }

  // PrimaryExpr = Operand | Conversion | PrimaryExpr Selector | PrimaryExpr Index |
  //   PrimaryExpr Slice | PrimaryExpr TypeAssertion | PrimaryExpr Arguments |
  //   CompositeLit
  expr_ptr primary_expr() {
    // Each suffix wraps x and keeps this start, so a.b[0](c) nests to the left and each layer
    // spans from the a. The loop keeps long chains from using up the stack.
    int32_t start = pos();
    expr_ptr x = operand();
    for (;;) {
      switch (t_.kind) {
        case tok::PERIOD: {
          next();
          if (t_.kind == tok::IDENT) {
            ident sel = name();
            x = mk(Eselector{x, sel}, from(start));
          } else if (got(tok::LPAREN)) {
            type_ptr t = nullptr;
            // "type" in the parentheses leaves t null, which is the mark that switch_guard() looks
            // for.
            if (!got(tok::TYPE)) t = type_();
            want(tok::RPAREN);
            x = mk(Etype_assert{x, t}, from(start));
          } else {
            syntax_error("expecting name or (");
          }
          break;
        }
        case tok::LBRACK: {
          next();
          // Stays null for a slice without a lower bound, x[:n]. An index and a slice start alike,
          // so the first expression is read before the token after it tells them apart.
          expr_ptr i = nullptr;
          if (t_.kind != tok::COLON) {
            if (t_.kind == tok::RBRACK) syntax_error("expecting operand");
            xnest_++;
            i = expr();
            xnest_--;
            if (t_.kind == tok::COMMA) plain_error(t_.loc, "generic instantiation is not supported");
            if (got(tok::RBRACK)) {
              x = mk(Eindex{x, i}, from(start));
              break;
            }
          }
          if (!got(tok::COLON)) syntax_error("expecting comma, : or ]");
          xnest_++;
          expr_ptr hi = nullptr, max = nullptr;
          bool three = false;
          if (t_.kind != tok::COLON && t_.kind != tok::RBRACK) hi = expr();
          // For x[1:2:3] the first expression is 1, hi is 2 and max is 3. The three-index form may
          // leave out the low bound alone, so x[1::3] fails on the missing middle and x[1:2:] on
          // the missing final index.
          if (t_.kind == tok::COLON) {
            three = true;
            if (!hi) plain_error(t_.loc, "middle index required in 3-index slice");
            next();
            if (t_.kind == tok::RBRACK) plain_error(t_.loc, "final index required in 3-index slice");
            max = expr();
          }
          xnest_--;
          want(tok::RBRACK);
          x = mk(Eslice{x, i, hi, max, three}, from(start));
          break;
        }
        case tok::LPAREN: {
          next();
          std::vector<expr_ptr> args;
          bool dots = false;
          // Arguments are enclosed by parentheses, so "if f(T{1}) {" may contain a literal.
          xnest_++;
          list_of("argument list", tok::COMMA, tok::RPAREN, [&] {
            args.push_back(expr());
            dots = got(tok::ELLIPSIS);
            // Returning true after "..." ends the list, so a spread argument has to be the last
            // one; a trailing comma is still accepted.
            return dots;
          });
          xnest_--;
          x = mk(Ecall{x, list(args), dots}, from(start));
          break;
        }
        case tok::LBRACE: {
          // Decides whether "{" starts a composite literal or belongs to the enclosing statement.
          // Names and index expressions are ambiguous and need xnest_ >= 0. A written-out array,
          // slice, struct or map type is not ambiguous, so "range []int{1, 2} {" works in a
          // header.
          expr_ptr t = unparen(x);
          bool ok = false;
          if (std::holds_alternative<Eident>(t->desc) || std::holds_alternative<Eselector>(t->desc)) {
            ok = xnest_ >= 0;
          } else if (std::holds_alternative<Eindex>(t->desc)) {
            ok = xnest_ >= 0 && !is_value(t);
          } else if (auto ty = std::get_if<Etype>(&t->desc)) {
            const type_desc& d = ty->type->desc;
            ok = std::holds_alternative<Tarray>(d) || std::holds_alternative<Tslice>(d) ||
                 std::holds_alternative<Tstruct>(d) || std::holds_alternative<Tmap>(d);
          }
          // The brace stays unread for the caller. In "if x == T {" this ends the condition at T
          // and the block begins.
          if (!ok) return x;
          if (t != x) syntax_error("cannot parenthesize type in composite literal");
          type_ptr type = type_of_expr(t);
          // An index expression that may be a type, as in T[int]{}, gets this far, but
          // type_of_expr() has no conversion for it and returns null.
          if (!type) plain_error(t->loc, "generic instantiation is not supported");
          x = complit(type, start);
          break;
        }
        default: return x;
      }
    }
  }

  // CompositeLit = LiteralType LiteralValue
  // LiteralValue = "{" [ ElementList [ "," ] ] "}"
  // KeyedElement = [ Key ":" ] Element   Key, Element = Expression | LiteralValue
  expr_ptr complit(type_ptr type, int32_t start) {
    // type is null for an element whose type is left out, such as the inner {1, 2} of [][]int{{1,
    // 2}}; the span then starts at its brace. Raising xnest_ lets elements of the form T{1} parse
    // even when the outer literal stands in a header.
    guard();
    location lbrace = t_.loc;
    xnest_++;
    want(tok::LBRACE);
    std::vector<element> elems;
    list_of("composite literal", tok::COMMA, tok::RBRACE, [&] {
      // The first part is read before it is known to be a key; a colon after it makes it one.
      // Without a colon it is the value, and the key is null.
      expr_ptr e = bare_complit();
      if (got(tok::COLON)) {
        expr_ptr v = bare_complit();
        elems.push_back(element{e, v});
      } else {
        elems.push_back(element{nullptr, e});
      }
      return false;
    });
    xnest_--;
    return mk(Ecomposite{type, list(elems), lbrace}, from(start));
  }
  expr_ptr bare_complit() {
    if (t_.kind == tok::LBRACE) return complit(nullptr, pos());
    return expr();
  }

  Golexer::lexer lex_;
  // The lookahead token, reused for the whole parse. What a node needs from it has to be taken
  // before next() runs.
  Golexer::token t_;
  int32_t prev_end_ = 0;
  // >= 0: a composite literal may follow a type name; -1 in the header of
  // an if, for or switch (outside parentheses)
  int xnest_ = 0;
  std::shared_ptr<node_pool> pool_;
  Support::stack_guard depth_;
  uint32_t expressions_ = 0;  // the expressions made
};

}  // namespace

Goast::file parse_file(std::string_view src) {
  // Locations are int32_t byte offsets, and the end offset can equal the source size, so the size
  // itself has to stay below INT32_MAX. The test comes before the parser is built, because its
  // constructor already reads a token.
  if (src.size() >= size_t(INT32_MAX)) throw Kivast::Failure{"source too large"};
  parser p(src);
  return p.parse();
}

}  // namespace Goparser
