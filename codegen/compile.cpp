#include "compile.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>

#include "../frontend/walk.hpp"
#include "../support/overloaded.hpp"
#include "long_form.hpp"
#include "layout.hpp"
#include "print_plan.hpp"
#include "resolve.hpp"
#include "../support/stack_guard.hpp"

namespace Compile {

using namespace Kivast;
using namespace Mips;
using Support::overloaded;
using namespace Layout;

namespace {

// An expression's code and what the translation of the expressions around
// it needs to know of it: whether it makes a call and whether it reads a
// field.
struct ex {
  code c;
  bool call = false;
  bool dot = false;
};

// The code of an expression that makes no call and reads no field.
ex plain(code c) {
  ex r;
  r.c = std::move(c);
  return r;
}


// A stack shared by the recursive translation, so that the few values of
// one node need no allocation: a user pushes its values, reads them as a
// span once all are pushed (inner users have popped theirs by then) and
// pops them when it ends.
template <class T>
class scratch {
 public:
  explicit scratch(std::vector<T>& s) : s_(s), base_(s.size()) {}
  scratch(const scratch&) = delete;
  scratch& operator=(const scratch&) = delete;
  ~scratch() { s_.resize(base_); }
  void push(T v) { s_.push_back(std::move(v)); }
  std::span<T> items() { return {s_.data() + base_, s_.size() - base_}; }

 private:
  std::vector<T>& s_;
  size_t base_;
};


// ---------------------------------------------------------------------------
// The code generator: one object translates one program. The tables of the
// program's declarations are filled first and only read afterwards; the
// bindings and the scopes belong to the function being translated.

uint64_t label_counter = 0;  // process-wide: "_label_N" of every program translated

class translator {
 public:
  // What the translation may give back of the tree's memory.
  struct program_memory {
    node_pool& pool;
    const std::vector<size_t>& blocks_before;
  };
  // The whole program: print routines, start-up code, every function.
  Mips::asm_program program(const std::vector<decl>& decls, const program_memory* giving_back);

 private:
  const Resolve::program_info* prog_ = nullptr;
  Resolve::function_info fn_;  // the function being translated
  Mips::builder out_;
  Support::stack_guard depth_;

  const node_list<typ>* current_return_types = nullptr;
  bool hex_used = false;                              // some field pointer is printed
  uint64_t far_labels_ = 0;                           // the "__far_N" labels made (Mips::long_forms)
  std::vector<ex> ex_stack;
  std::vector<code> code_stack;
  // What the targets of one assignment assign and what a base reads
  // (bases_first).
  std::vector<std::string_view> assigned_vars, assigned_fields, read_vars, read_fields;

  // The next generated label, numbered as it is made.
  label_t new_label() { return "_label_" + std::to_string(label_counter++); }

  // The label of a string constant, registered on first use.
  const label_t& str(std::string_view text) { return out_.string_const(text); }

  // The frame slot (and type) of the variable an identifier denotes.
  Resolve::variable find_binding(const expr* e) const { return fn_.variable_of(*e); }

  const std::vector<sty>& ret_types(std::string_view f) const { return prog_->results(f); }
  size_t arity(std::string_view f) const { return prog_->arity(f); }

  const struct_layout* find_struct(std::string_view s) const { return prog_->structs().find(s); }
  field_info field_of(const sty& t, std::string_view f) const { return prog_->structs().field_of(t, f); }

  bool is_literal(const expr& e, int64_t v) {
    const auto* i = std::get_if<Eint>(&e.edesc);
    return i && i->value == v;
  }

  // ---------------------------------------------------------------------------
  // Calls. Arguments are evaluated last to first and pushed, unless Go's
  // order differs (needs_call_order): when two or more of them make calls,
  // or one that reads a field and makes none follows one that does, the
  // argument area is reserved first and the values that make calls are
  // stored into it left to right, then the others, left to right too.


  // Whether pushing values last to first would read a value before a call
  // that Go makes first: Go makes the calls first, left to right, then reads
  // the other operands.
  bool needs_call_order(std::span<const ex> vs) {
    size_t calls = 0;
    for (const ex& v : vs) {
      if (v.call)
        calls++;
      else if (v.dot && calls > 0)
        return true;
    }
    return calls >= 2;
  }

  // Values into consecutive words, the first on top: pushed last to first,
  // or, when Go's order differs, stored into an area reserved first: the
  // values that make calls (left to right), then the others.
  code push_operands(std::span<ex> vs) {
    int64_t n = int64_t(vs.size());
    code out;
    if (!needs_call_order(vs)) {
      for (int64_t k = n - 1; k >= 0; k--) out += std::move(vs[k].c) << push(t0);
      return out;
    }
    out += addi(sp, sp, -4 * n);
    for (int pass = 0; pass < 2; pass++)
      for (int64_t k = 0; k < n; k++)
        if (vs[k].call == (pass == 0)) out += std::move(vs[k].c) << sw(t0, 4 * k, sp);
    return out;
  }

  code call_expr(const Ecall& c, bool* made_dot = nullptr) {
    scratch<ex> pushed(ex_stack);
    for (const expr* a : c.args) pushed.push(tr_expr(*a));
    std::span<ex> args = pushed.items();
    if (made_dot)
      for (const ex& a : args) *made_dot = *made_dot || a.dot;
    int64_t n = int64_t(args.size());
    code out = push_operands(args) << jal(fun_label(c.f.name));
    if (n > 0) out += addi(sp, sp, 4 * n);
    return out;
  }

  // ---------------------------------------------------------------------------
  // Printing by static type, as fmt.Print does.

  code print_string_const(std::string_view text) {
    return la(t0, str(text)) << jal("print_string");
  }

  // A pointer inside a structure: "<nil>" or "0x" and the address in hex.
  code print_field_pointer() {
    label_t lnil = new_label(), lend = new_label();
    hex_used = true;
    code nil = print_string_const(Print::nil_text);
    return beqz(t0, lnil) << jal("print.hex") << b(lend) << label(lnil) << std::move(nil) << label(lend);
  }

  // Prints the value in $t0 in a form other than a structure's.
  code print_scalar(Print::form how) {
    switch (how) {
      case Print::form::bool_:
        return jal("print_bool");
      case Print::form::string_:
        return jal("print_string");
      case Print::form::nil:
        return print_string_const(Print::nil_text);
      case Print::form::pointer:
        return print_field_pointer();
      default:
        return jal("print_int");
    }
  }

  // A pointer to S: the pointer is kept on the stack while the fields are
  // printed.
  code print_struct(std::string_view s) {
    label_t lnil = new_label(), lend = new_label();
    code fields;
    bool first = true;
    for (const Print::field& f : Print::fields(prog_->structs(), s)) {
      if (!first) fields += print_string_const(Print::field_separator);
      first = false;
      fields += lw(t0, 0, sp) << lw(t0, f.offset, t0) << print_scalar(f.how);
    }
    code open = print_string_const(Print::struct_open);
    code close = print_string_const(Print::struct_close);
    code nil = print_string_const(Print::nil_text);
    return beqz(t0, lnil) << push(t0) << std::move(open) << std::move(fields) << std::move(close) << addi(sp, sp, 4) <<
           b(lend) << label(lnil) << std::move(nil) << label(lend);
  }

  // Prints the value in $t0, of type t, as its plan item says.
  code print_value(const Print::item& i, const sty& t) {
    return i.how == Print::form::structure ? print_struct(t.sname) : print_scalar(i.how);
  }

  // fmt.Print(f(...)) with several results: each result is an operand.
  code print_results(const Ecall& c) {
    code call = call_expr(c);
    const auto& rs = ret_types(c.f.name);
    std::vector<Print::item> items = Print::plan(rs);
    std::vector<code> parts(rs.size());
    for (size_t k = items.size(); k-- > 0;)
      if (!items[k].is_text) parts[items[k].operand] = print_value(items[k], rs[items[k].operand]);
    code out = std::move(call) << push(t0);
    for (const Print::item& i : items) {
      if (i.is_text)
        out += print_string_const(i.text);
      else
        out += lw(t0, 0, sp) << lw(t0, int64_t(4 * i.operand), t0) << std::move(parts[i.operand]);
    }
    return std::move(out) << addi(sp, sp, 4);
  }

  // aux: the code of fmt.Print(args). The operands are translated last to
  // first. When an operand after the first makes a call, all are evaluated
  // before printing.
  ex aux(const Eprint& p) {
    ex r;
    r.call = true;
    if (p.args.size() == 1) {
      if (const auto* c = std::get_if<Ecall>(&p.args[0]->edesc); c && arity(c->f.name) != 1) {
        r.c = arity(c->f.name) == 0 ? call_expr(*c, &r.dot) : print_results(*c);
        return r;
      }
    }
    size_t n = p.args.size();
    std::vector<sty> types(n);
    for (size_t k = 0; k < n; k++) types[k] = fn_.type_of(*p.args[k]);
    std::vector<Print::item> items = Print::plan(types);
    std::vector<const Print::item*> item_of(n);
    for (const Print::item& i : items)
      if (!i.is_text) item_of[i.operand] = &i;
    std::vector<ex> as(n);
    std::vector<code> prints(n);
    bool deferred = false;
    for (size_t k = n; k-- > 0;) {
      as[k] = tr_expr(*p.args[k]);
      prints[k] = print_value(*item_of[k], types[k]);
      if (k > 0 && as[k].call) deferred = true;
      r.dot = r.dot || as[k].dot;
    }
    if (!deferred) {
      for (const Print::item& i : items)
        if (i.is_text)
          r.c += print_string_const(i.text);
        else
          r.c += std::move(as[i.operand].c) << std::move(prints[i.operand]);
      return r;
    }
    int64_t size = 4 * int64_t(n);
    // As Go does: the operands that make calls first, left to right, then
    // the others.
    r.c += addi(sp, sp, -size);
    for (int pass = 0; pass < 2; pass++)
      for (size_t k = 0; k < n; k++)
        if (as[k].call == (pass == 0)) r.c += std::move(as[k].c) << sw(t0, int64_t(4 * k), sp);
    for (const Print::item& i : items)
      if (i.is_text)
        r.c += print_string_const(i.text);
      else
        r.c += lw(t0, int64_t(4 * i.operand), sp) << std::move(prints[i.operand]);
    r.c += addi(sp, sp, size);
    return r;
  }

  // ---------------------------------------------------------------------------
  // Expressions.

  code binop_code(binop op) {
    switch (op) {
      case binop::Badd:
        return add(t0, t0, t1);
      case binop::Bsub:
        return sub(t0, t0, t1);
      case binop::Bmul:
        return mul(t0, t0, t1);
      case binop::Bdiv:
        return div_(t0, t1) << mflo(t0);
      case binop::Bmod:
        return div_(t0, t1) << mfhi(t0);
      case binop::Blt:
        return slt(t0, t0, t1);
      case binop::Ble:
        return slt(t0, t1, t0) << seq(t0, t0, zero);
      case binop::Bgt:
        return slt(t0, t1, t0);
      case binop::Bge:
        return slt(t0, t0, t1) << seq(t0, t0, zero);
      case binop::Beq:
        return seq(t0, t0, t1);
      case binop::Bneq:
        return sne(t0, t0, t1);
      case binop::Band:
        return and_(t0, t0, t1);
      case binop::Bor:
        return or_(t0, t0, t1);
    }
    return {};
  }

  // a op b: [b]; push; [a]; pop $t1; op. The left operand is translated
  // first. && and || short-circuit when the right operand makes a call or
  // reads a field; when the left makes a call and the right makes one too or
  // reads a field, the left is evaluated first, as Go does.
  ex tr_binop(const Ebinop& b) {
    ex l = tr_expr(*b.e1);
    ex r = tr_expr(*b.e2);
    ex out;
    out.call = l.call || r.call;
    out.dot = l.dot || r.dot;
    bool logical = b.op == binop::Band || b.op == binop::Bor;
    if (logical && (r.call || r.dot)) {
      label_t lend = new_label();
      code test = b.op == binop::Band ? beqz(t0, lend) : bnez(t0, lend);
      out.c = std::move(l.c) << std::move(test) << std::move(r.c) << label(lend);
    } else if (l.call && (r.call || r.dot)) {
      out.c = std::move(l.c) << push(t0) << std::move(r.c) << move(t1, t0) << pop(t0) << binop_code(b.op);
    } else {
      out.c = std::move(r.c) << push(t0) << std::move(l.c) << pop(t1) << binop_code(b.op);
    }
    return out;
  }

  ex tr_unop(const Eunop& u) {
    if (u.op == unop::Uneg && is_literal(*u.e, 2147483648LL)) return plain(li(t0, -2147483648LL));
    ex a = tr_expr(*u.e);
    a.c += u.op == unop::Uneg ? sub(t0, zero, t0) : seq(t0, t0, zero);
    return a;
  }

  // new(S): system call 9 for 4 bytes per field; string fields get "".
  ex tr_new(const Enew& n) {
    const struct_layout* si = find_struct(n.sname);
    code init;
    if (si) {
      for (const auto& [name, ft] : si->fields)
        if (ft.k == kind::string_) init += la(t1, str("")) << sw(t1, field_of(sty{kind::ptr, n.sname}, name).offset, t0);
    }
    code c = li(a0, si ? si->size : 0) << li(v0, 9) << syscall() << move(t0, v0) << std::move(init);
    return plain(std::move(c));
  }

  // The code of e (its type, where the code depends on it, is read from the
  // function's table).
  ex tr_expr(const expr& e) {
    depth_.check();
    ex r = std::visit(
        overloaded{
            [](const Enil&) { return plain(li(t0, 0)); },
            [](const Eint& i) { return plain(li(t0, i.value)); },
            [](const Ebool& b) { return plain(li(t0, b.value ? 1 : 0)); },
            [this](const Estring& s) { return plain(la(t0, str(s.value))); },
            [this](const Eunop& u) { return tr_unop(u); }, [this](const Ebinop& b) { return tr_binop(b); },
            [this, &e](const Eident&) { return plain(lw(t0, find_binding(&e).offset, fp)); },
            [this, &e](const Edot& d) {
              ex base = tr_expr(*d.e);
              base.c += lw(t0, fn_.field_of(e).offset, t0);
              base.dot = true;
              return base;
            },
            [this](const Enew& n) { return tr_new(n); },
            [this](const Ecall& c) {
              ex r;
              r.c = call_expr(c, &r.dot);
              if (arity(c.f.name) == 0) r.c += li(t0, 0);
              r.call = true;
              return r;
            },
            [this](const Eprint& p) { return aux(p); }},
        e.edesc);
    return r;
  }

  // ---------------------------------------------------------------------------
  // Statements.

  // end_: the epilogue, which restores $sp, $fp and $ra and returns.
  code end_() { return move(sp, fp) << pop(fp) << pop(ra) << jr(ra); }

  // begin_: the prologue, which saves $ra and $fp, points $fp at the frame
  // and reserves `frame` bytes of locals.
  code begin_(int64_t frame) {
    code c = push(ra) << push(fp) << move(fp, sp);
    if (frame != 0) c += addi(sp, sp, -frame);
    return c;
  }

  struct stored {
    code c;
  };

  // Stores $t0 into a variable or a field; other targets store nothing.
  stored store_lhs(const expr& e) {
    if (std::holds_alternative<Eident>(e.edesc)) return {sw(t0, find_binding(&e).offset, fp)};
    if (const auto* d = std::get_if<Edot>(&e.edesc)) {
      ex base = tr_expr(*d->e);
      int64_t off = fn_.field_of(e).offset;
      return {push(t0) << std::move(base.c) << pop(t1) << sw(t1, off, t0)};
    }
    return {};
  }


  // Targets are translated last to first, as the values' code needs them
  // afterwards in order: `st` receives the stores of the last target first.
  void store_all(const expr_list& lhs, scratch<code>& st) {
    for (size_t k = lhs.size(); k-- > 0;) st.push(std::move(store_lhs(*lhs[k]).c));
  }

  // What a target's base reads: whether it makes a call, the variables it
  // names and the fields it reaches.
  struct base_reads {
    bool call = false;
    std::vector<std::string_view>& vars;
    std::vector<std::string_view>& fields;
  };

  void collect_reads(const expr& e, base_reads& r) {
    walk_expr(e, [&r](const expr& x) {
      std::visit(overloaded{[](const Enil&) {}, [](const Eint&) {}, [](const Ebool&) {}, [](const Estring&) {},
                            [](const Eunop&) {}, [](const Ebinop&) {},
                            [&r](const Eident& v) { r.vars.push_back(v.id.name); },
                            [&r](const Edot& d) { r.fields.push_back(d.field.name); }, [](const Enew&) {},
                            [&r](const Ecall&) { r.call = true; }, [&r](const Eprint&) { r.call = true; }},
                 x.edesc);
      return !std::holds_alternative<Ecall>(x.edesc) && !std::holds_alternative<Eprint>(x.edesc);
    });
  }

  // Go evaluates the bases of field targets before the values and stores
  // afterwards. The stores evaluate them late instead, which differs only when
  // a base makes a call, or reads a variable or a field that an earlier
  // target of the same statement assigns.
  bool bases_first(const expr_list& lhs) {
    if (lhs.size() == 1) {
      // no earlier target: only a call in the base counts
      const auto* d = std::get_if<Edot>(&lhs[0]->edesc);
      return d && makes_call(*d->e);
    }
    // vectors of the state, reused (a statement's targets hold no statement)
    std::vector<std::string_view>& vars = assigned_vars;
    std::vector<std::string_view>& fields = assigned_fields;
    vars.clear();
    fields.clear();
    for (const expr* t : lhs) {
      if (const auto* d = std::get_if<Edot>(&t->edesc)) {
        base_reads r{false, read_vars, read_fields};
        r.vars.clear();
        r.fields.clear();
        collect_reads(*d->e, r);
        if (r.call) return true;
        for (auto v : r.vars)
          if (std::find(vars.begin(), vars.end(), v) != vars.end()) return true;
        for (auto f : r.fields)
          if (std::find(fields.begin(), fields.end(), f) != fields.end()) return true;
        fields.push_back(d->field.name);
      } else if (const auto* x = std::get_if<Eident>(&t->edesc)) {
        vars.push_back(x->id.name);
      }
    }
    return false;
  }

  // The bases of the field targets, evaluated first to last and pushed
  // (translated last to first, like the targets); `field_off` gets each
  // field target's field offset (none for a variable), and `pushed` the
  // number of bases.
  struct early_bases {
    code c;
    std::vector<std::optional<int64_t>> field_off;  // per target: its field's offset
    int64_t pushed = 0;
  };

  early_bases push_bases(const expr_list& lhs) {
    early_bases eb;
    eb.field_off.resize(lhs.size());
    std::vector<code> parts(lhs.size());
    for (size_t k = lhs.size(); k-- > 0;)
      if (const auto* d = std::get_if<Edot>(&lhs[k]->edesc)) {
        ex base = tr_expr(*d->e);
        eb.field_off[k] = fn_.field_of(*lhs[k]).offset;
        parts[k] = std::move(base.c) << push(t0);
        eb.pushed++;
      }
    for (code& p : parts) eb.c += std::move(p);
    return eb;
  }

  // Stores $t0 into target k whose base, if any, was pushed early; `above`
  // is the number of words on the stack above the last base.
  code store_early(const expr& t, const early_bases& eb, size_t k, int64_t above, int64_t later_bases) {
    if (std::holds_alternative<Eident>(t.edesc)) return sw(t0, find_binding(&t).offset, fp);
    if (!eb.field_off[k]) return {};
    return lw(t1, 4 * (above + later_bases), sp) << sw(t0, *eb.field_off[k], t1);
  }

  // The number of field targets after target k.
  int64_t bases_after(const early_bases& eb, size_t k) {
    int64_t n = 0;
    for (size_t j = k + 1; j < eb.field_off.size(); j++) n += eb.field_off[j].has_value();
    return n;
  }

  // x1, ..., xk = f(...) with f giving several results: the block's address
  // stays in $t3 while the targets are stored.
  code assign_from_call(const Iassign& a, const Ecall& c) {
    if (bases_first(a.lhs)) {
      early_bases eb = push_bases(a.lhs);
      code out = std::move(eb.c) << call_expr(c) << move(t3, t0);
      for (size_t k = 0; k < a.lhs.size(); k++)
        out += lw(t0, int64_t(4 * k), t3) << store_early(*a.lhs[k], eb, k, 0, bases_after(eb, k));
      if (eb.pushed) out += addi(sp, sp, 4 * eb.pushed);
      return out;
    }
    scratch<code> st(code_stack);
    store_all(a.lhs, st);
    code out = call_expr(c) << move(t3, t0);
    std::span<code> stores = st.items();
    for (size_t k = 0; k < stores.size(); k++)
      out += lw(t0, int64_t(4 * k), t3) << std::move(stores[stores.size() - 1 - k]);
    return out;
  }

  // The values of a parallel assignment, translated first to last; the first
  // ends on top of the stack.
  code push_values(const expr_list& rhs) {
    scratch<ex> vs(ex_stack);
    for (const expr* e : rhs) vs.push(tr_expr(*e));
    return push_operands(vs.items());
  }

  // x1, ..., xk = e1, ..., em: all values first, then popped into the targets
  // in order.
  code assign_parallel(const Iassign& a) {
    if (a.lhs.size() == a.rhs.size() && bases_first(a.lhs)) {
      early_bases eb = push_bases(a.lhs);
      code out = std::move(eb.c) << push_values(a.rhs);
      int64_t n = int64_t(a.lhs.size());
      for (int64_t k = 0; k < n; k++)
        out += pop(t0) << store_early(*a.lhs[k], eb, size_t(k), n - k - 1, bases_after(eb, size_t(k)));
      if (eb.pushed) out += addi(sp, sp, 4 * eb.pushed);
      return out;
    }
    scratch<code> st(code_stack);
    store_all(a.lhs, st);
    code out = push_values(a.rhs);
    std::span<code> stores = st.items();
    for (size_t k = stores.size(); k-- > 0;) out += pop(t0) << std::move(stores[k]);
    return out;
  }

  code tr_assign(const Iassign& a) {
    if (a.rhs.size() == 1)
      if (const auto* c = std::get_if<Ecall>(&a.rhs[0]->edesc); c && arity(c->f.name) >= 2)
        return assign_from_call(a, *c);
    return assign_parallel(a);
  }

  // x++ / x-- on a variable or a field (the base evaluated once).
  code tr_step(const expr& e, int64_t delta) {
    if (std::holds_alternative<Eident>(e.edesc)) {
      int64_t o = find_binding(&e).offset;
      return lw(t0, o, fp) << addi(t0, t0, delta) << sw(t0, o, fp);
    }
    if (const auto* d = std::get_if<Edot>(&e.edesc)) {
      ex base = tr_expr(*d->e);
      int64_t o = fn_.field_of(e).offset;
      return std::move(base.c) << lw(t1, o, t0) << addi(t1, t1, delta) << sw(t1, o, t0);
    }
    return {};
  }

  // var x1, ..., xk T without values: the zero value of T in every slot.
  code zero_vars(const instr* node, const Ivar& v) {
    const uint32_t* found = fn_.first_declared(*node);
    if (!found || v.ids.empty()) return {};
    uint32_t first = *found;
    bool is_str = v.ty && std::holds_alternative<Tstring>(*v.ty);
    code c;
    if (is_str) c += la(t0, str(""));
    for (size_t k = 0; k < v.ids.size(); k++) c += sw(is_str ? t0 : zero, fn_.variables()[first + k].offset, fp);
    return c;
  }

  // The values of a return with m >= 2 results, into a new block of 4m bytes.
  // With no call among them, the block's address stays in $t3; a lone call of
  // a function with m results copies that function's block onto itself (it
  // leaves the block's address in $t3 too). Otherwise the address is kept on
  // the stack and reloaded into $t3 after each value.
  code return_block(const expr_list& vs, size_t m) {
    std::vector<ex> xs(vs.size());
    for (size_t k = vs.size(); k-- > 0;) xs[k] = tr_expr(*vs[k]);
    bool calls = std::any_of(xs.begin(), xs.end(), [](const ex& x) { return x.call; });
    const Ecall* lone = vs.size() == 1 ? std::get_if<Ecall>(&vs[0]->edesc) : nullptr;
    bool safe = !calls || (lone && arity(lone->f.name) == m);
    code out = li(a0, int64_t(4 * m)) << li(v0, 9) << syscall() << move(t0, v0);
    out += safe ? move(t3, t0) : push(t0);
    // Each value's offset in the block; a call with several results fills
    // as many words.
    std::vector<int64_t> offs(vs.size());
    std::vector<size_t> ars(vs.size(), 1);
    int64_t i = 0;
    for (size_t k = 0; k < vs.size(); k++) {
      if (const auto* c = std::get_if<Ecall>(&vs[k]->edesc); c && arity(c->f.name) >= 2) ars[k] = arity(c->f.name);
      offs[k] = i;
      i += int64_t(4 * ars[k]);
    }
    // Go makes the calls first: a field read before a call moves after it.
    bool calls_first = false, plain_read = false;
    for (const ex& x : xs) {
      if (x.call && plain_read) calls_first = true;
      if (!x.call && x.dot) plain_read = true;
    }
    for (int pass = 0; pass < 2; pass++)
      for (size_t k = 0; k < vs.size(); k++) {
        if (calls_first && xs[k].call != (pass == 0)) continue;
        if (!calls_first && pass == 1) break;
        out += std::move(xs[k].c);
        if (!safe) out += lw(t3, 0, sp);
        if (ars[k] >= 2) {
          // the call leaves its own block's address in $t0: copy it word by word
          for (size_t j = 0; j < ars[k]; j++)
            out += lw(t1, int64_t(4 * j), t0) << sw(t1, offs[k] + int64_t(4 * j), t3);
        } else {
          out += sw(t0, offs[k], t3);
        }
      }
    if (!safe) out += pop(t3);
    return std::move(out) << move(t0, t3);
  }

  code tr_return(const Ireturn& r) {
    size_t m = current_return_types ? current_return_types->size() : 0;
    code v;
    if (m == 1 && r.values.size() == 1) v = std::move(tr_expr(*r.values[0]).c);
    if (m >= 2) v = return_block(r.values, m);
    return std::move(v) << end_();
  }

  code tr_instr(const instr& i) {
    depth_.check();
    return std::visit(overloaded{[this](const Iassign& a) { return tr_assign(a); },
                                 [this](const Iincr& x) { return tr_step(*x.e, 1); },
                                 [this](const Idecr& x) { return tr_step(*x.e, -1); },
                                 [this](const Iif& x) {
                                   label_t le = new_label(), lend = new_label();
                                   code els = tr_seq(x.else_);
                                   code thn = tr_seq(x.then_);
                                   code cond = std::move(tr_expr(*x.cond).c);
                                   return std::move(cond) << beqz(t0, le) << std::move(thn) << b(lend) << label(le) <<
                                          std::move(els) << label(lend);
                                 },
                                 [this](const Ifor& x) {
                                   label_t lh = new_label(), lx = new_label();
                                   code body = tr_seq(x.body);
                                   code cond = std::move(tr_expr(*x.cond).c);
                                   return label(lh) << std::move(cond) << beqz(t0, lx) << std::move(body) << b(lh) <<
                                          label(lx);
                                 },
                                 [this](const Iblock& x) { return tr_seq(x.body); },
                                 [this, &i](const Ivar& v) { return v.init.empty() ? zero_vars(&i, v) : tr_seq(v.init); },
                                 [this](const Ireturn& r) { return tr_return(r); },
                                 [this](const Iexpr& x) {
                                   if (const auto* c = std::get_if<Ecall>(&x.e->edesc)) return call_expr(*c);
                                   return std::move(tr_expr(*x.e).c);
                                 }},
                      i.idesc);
  }

  // The statements translated last to first, their code in order.
  code tr_seq(const instr_list& l) {
    code out;
    for (size_t k = l.size(); k-- > 0;) out = tr_instr(*l[k]) << std::move(out);
    return out;
  }

  // ---------------------------------------------------------------------------
  // Whole program.

  // A function's code; when it may have a branch too far for SPIM or an
  // offset too wide, with the long forms (Mips::long_forms).
  code tr_fun(const func_decl& fd) {
    uint64_t lines_before = Mips::lines_written();
    fn_.resolve(fd, *prog_, depth_);
    int64_t frame = fn_.frame_size();
    current_return_types = &fd.results;
    code body = tr_seq(fd.body);
    code out = label(fun_label(fd.fname.name)) << begin_(frame) << std::move(body) << end_();
    int64_t offsets = std::max(frame, param_offset(fd.params.size()));
    if (Mips::surely_fits(Mips::lines_written() - lines_before, offsets)) return out;
    return Mips::long_forms(std::move(out), far_labels_);
  }

  code runtime_helpers() {
    label_t t = str("true");
    label_t f = str("false");
    label_t lf = new_label();
    return label("print_int") << move(a0, t0) << li(v0, 1) << syscall() << jr(ra) << label("print_string") <<
           move(a0, t0) << li(v0, 4) << syscall() << jr(ra) << label("print_bool") << beqz(t0, lf) << la(a0, t) <<
           li(v0, 4) << syscall() << jr(ra) << label(lf) << la(a0, f) << li(v0, 4) << syscall() << jr(ra);
  }

  code runtime() { return label("_start") << jal("main") << li(v0, 10) << syscall(); }

  // print.hex: "0x" and the non-zero word in $t0 in lower-case hexadecimal,
  // built backwards in a 12-byte buffer on the stack.
  code hex_routine() {
    label_t digits = str(Print::hex_digits);
    label_t loop = new_label();
    return label("print.hex") << addi(sp, sp, -12) << sb(zero, 11, sp) << addi(a0, sp, 11) << label(loop) <<
           addi(a0, a0, -1) << andi(t1, t0, 15) << la(v0, digits) << add(v0, v0, t1) << lbu(t1, 0, v0) <<
           sb(t1, 0, a0) << srl(t0, t0, 4) << bnez(t0, loop) << li(t1, 'x') << sb(t1, -1, a0) << li(t1, '0') <<
           sb(t1, -2, a0) << addi(a0, a0, -2) << li(v0, 4) << syscall() << addi(sp, sp, 12) << jr(ra);
  }


};

// The runtime first, the functions translated last to first with their
// text in declaration order, then the hex routine if a pointer is printed.
// With `giving_back`, once the functions from a declaration on are
// translated, the pool's blocks that hold only those declarations are given
// back, for the text of the others.
Mips::asm_program translator::program(const std::vector<decl>& decls, const program_memory* giving_back) {
  Resolve::program_info prog(decls);
  prog_ = &prog;
  const std::vector<size_t>& funs = prog.functions_last_to_first();
  out_.emit_text(runtime_helpers() << runtime());
  code functions;
  for (size_t k : funs) {
    functions = tr_fun(std::get<Dfunc>(decls[k]).f) << std::move(functions);
    if (giving_back) giving_back->pool.give_back_from(giving_back->blocks_before[k]);
  }
  out_.emit_text(std::move(functions));
  if (hex_used) out_.emit_text(hex_routine());
  return out_.to_program();
}

// The names the simulator's assembler takes as instruction or directive
// names, and so rejects as labels.
const std::unordered_set<std::string_view>& spim_reserved() {
  static const std::unordered_set<std::string_view> names = {
#include "spim_reserved.inc"
  };
  return names;
}

bool generated_like(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return false;
  return std::all_of(name.begin() + prefix.size(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string fun_label(std::string_view name) {
  bool clash = name == "print_int" || name == "print_string" || name == "print_bool" || name == "_start" ||
               generated_like(name, "_label_") || generated_like(name, "__str_") || generated_like(name, "__far_");
  if (name != "main" && (clash || spim_reserved().count(name))) return std::string(name) + ".f";
  return std::string(name);
}

Mips::asm_program tr_prog(const std::vector<decl>& decls) {
  Mips::release_all();
  return translator().program(decls, nullptr);
}

// Giving the tree's memory back as the functions are translated, so that the
// text reuses pages already in memory instead of fresh ones: at 10x of the
// benchmark (pinned to one processor, 8 paired runs) the compile takes
// 3.48 s against 4.22 s (-13%), its system time 0.52 s against 1.15 s, its
// peak memory 902 MiB against 1,394; at 1x the time does not move (peak
// 95 MiB against 142).
Mips::asm_program tr_prog(program&& p) {
  Mips::release_all();
  program tree = std::move(p);
  if (!tree.pool || tree.blocks_before.size() != tree.decls.size())
    return translator().program(tree.decls, nullptr);
  translator::program_memory memory{*tree.pool, tree.blocks_before};
  return translator().program(tree.decls, &memory);
}

}  // namespace Compile
