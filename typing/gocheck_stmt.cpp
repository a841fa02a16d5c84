// The checker's statements and function bodies: scopes, assignments and
// declarations, control flow (break and continue targets, terminating
// statements), and the variables declared but not used.
#include <algorithm>
#include <set>

#include "../support/overloaded.hpp"
#include "gocheck_impl.hpp"

namespace Gocheck {

using namespace Goast;
using Gotypes::kind;
using Support::overloaded;

// Binds a name in the current block and gives a variable its slot in the function. The blank name
// is recorded in defs and goes no further, so it gets neither a binding nor a slot here. Callers
// that need a slot for `_` push it onto fn_->vars themselves.
void checker::declare_local(const ident& id, object* o) {
  out_->defs[&id] = o;
  if (id.name == "_") return;
  auto& e = locals_.get(id.name);
  // Compares the depth of the existing binding with the current one, so shadowing passes and
  // redeclaring fails: x at depth 1 and again at depth 2 is fine, twice at depth 2 is not. Two
  // sibling blocks share a depth but do not clash, since leaving the first one restores the
  // earlier bindings.
  if (e.bound && depth_of_.count(e.bound) && depth_of_[e.bound] == depth_)
    fail(id.loc, std::string(id.name) + " redeclared in this block");
  depth_of_[o] = depth_;
  locals_.bind(e, o);
  if (o->k == object_kind::var) {
    // The index is the variable's position in fn_->vars, so it has to be read before the push.
    o->index = int32_t(fn_->vars.size());
    fn_->vars.push_back(o);
  }
}

// Checks one function with a body: resets the per-function state, declares receiver, parameters
// and results, walks the statements, then looks for a missing return and unused variables. Those
// two checks come last because they read what the walk recorded. f.body has to be set and hold an
// Sblock.
void checker::check_function(const func_decl& f, function_info& fi) {
  fn_ = &fi;
  locals_.clear();
  depth_of_.clear();
  used_labels_.clear();
  // This one scope holds both the parameters and the outermost statements of the body, so they
  // share a depth. `func f(a int) { var a int }` is therefore a redeclaration, while the same line
  // in a nested block shadows a.
  scope function_scope(*this);
  fn_locals_.clear();
  named_results_.clear();
  const Gotypes::type_data& sig = types_[fi.signature];
  fn_results_ = types_.tuple(sig.results);
  // the receiver, the parameters, the named results; their types first,
  // which the parameters' names do not hide
  std::unordered_map<const param_decl*, type_id> types;
  // With a separate pass for the types, in `func f(int string, x int)` the type of x is still the
  // predeclared int and not the parameter named int.
  auto resolve_params = [&](const node_list<param_decl>& ps) {
    for (const param_decl& p : ps) types[&p] = type_of(*p.type);
  };
  // Views the optional receiver as a list of zero or one parameters, so that the two lambdas treat
  // it like the others.
  node_list<param_decl> recv(f.recv, f.recv ? 1 : 0);
  resolve_params(recv);
  resolve_params(f.sig.params);
  resolve_params(f.sig.results);
  // Declares one object per name, or one blank object for an unnamed entry, in the order of the
  // list. The slots in fi.vars thus follow the signature: receiver, parameters, results.
  auto declare_params = [&](const node_list<param_decl>& ps, bool results) {
    for (const param_decl& p : ps) {
      type_id t = types.at(&p);
      if (p.ellipsis) t = types_.slice_of(t);  // xs ...T is a []T
      for (const ident& n : p.names) {
        object* o = new_object(object_kind::var, n.name, t, n.loc);
        o->used = true;  // parameters and results need no use
        // declare_local leaves `_` without a slot, so it is given here. Skipping it would shift
        // the slot of every later parameter.
        if (n.name == "_") {
          o->index = int32_t(fi.vars.size());
          fi.vars.push_back(o);
          out_->defs[&n] = o;
        } else {
          if (locals_.find(n.name) && locals_.find(n.name)->bound)
            fail(n.loc, std::string(n.name) + " redeclared in this block");
          declare_local(n, o);
        }
        // A bare return is accepted when this list is not empty. An unnamed result takes the
        // branch below and is not added, though it gets a slot too.
        if (results) named_results_.push_back(o);
      }
      if (p.names.empty()) {
        // an unnamed parameter still has its slot
        object* o = new_object(object_kind::var, "_", t, p.loc);
        o->used = true;
        o->index = int32_t(fi.vars.size());
        fi.vars.push_back(o);
      }
    }
  };
  if (f.recv) {
    declare_params(recv, false);
    // The receiver is declared before anything else, so it has slot 0.
    fi.receiver = fi.vars.empty() ? nullptr : fi.vars[0];
  }
  declare_params(f.sig.params, false);
  declare_params(f.sig.results, true);
  const auto& body = std::get<Sblock>(f.body->desc);
  // One list of labels serves the whole body. Each stmt_context is copied on the way down but
  // carries a pointer to this list, so a label pushed by a statement is seen by all that is nested
  // in it.
  std::vector<std::pair<std::string_view, bool>> labels;
  stmt_context c;
  c.labels = &labels;
  // the body's statements in the parameters' scope
  for (const Goast::stmt* st : body.stmts) stmt(*st, c);
  if (!sig.results.empty() && !terminating_list(body.stmts)) fail(body.rbrace, "missing return");
  // unused variables, first in the source
  const object* first = nullptr;
  // Only variables declared in the body are in this list; parameters, constants and types are not.
  // One error is reported, so the one with the smallest start position is chosen.
  for (const object* o : fn_locals_)
    if (!o->used && (!first || o->decl.loc_start < first->decl.loc_start)) first = o;
  if (first) fail(first->decl, std::string(first->name) + " declared but not used");
  fn_ = nullptr;
}

// The scope's destructor takes the block's names away again and lowers the depth.
void checker::block(const stmt_list& l, const stmt_context& c) {
  scope m(*this);
  for (const Goast::stmt* s : l) stmt(*s, c);
}

// Takes the optional init and post parts of if, for and switch, where null means that the part is
// absent.
void checker::simple_stmt(const Goast::stmt* s, const stmt_context& c) {
  if (s) stmt(*s, c);
}

// Checks one statement by its kind and recurses into nested ones. The context is passed down by
// const reference; a statement that changes it for its body works on a copy, so in_loop does not
// leak to the statements that follow.
void checker::stmt(const Goast::stmt& s, const stmt_context& c) {
  guard_.check();
  stmt_context inner = c;
  std::visit(
      overloaded{
          [&](const Sempty&) {},
          [&](const Sexpr& x) {
            // Uses expr() and not value(), since a call without results or with several is a valid
            // statement and value() takes a single value.
            operand v = expr(*x.x);
            v.e = x.x;
            // The parentheses are stripped so that `(f())` is judged by the call inside. The kinds
            // that have a message of their own (package, type, builtin) are tested before the
            // general test for a call.
            const Goast::expr* inner_e = x.x;
            while (const auto* p = std::get_if<Eparen>(&inner_e->desc)) inner_e = p->x;
            // Go's words for what is not a statement
            if (v.m == mode::package) fail(x.x->loc, "use of package fmt not in selector");
            if (v.m == mode::type) fail(x.x->loc, describe(v) + " is not an expression");
            // The comparisons with >= lean on the order of the builtin enum: fmt's functions come
            // after the language's own builtins, and those that return a string come last. A new
            // enumerator has to keep that order.
            if (v.m == mode::builtin && v.obj && v.obj->fn >= builtin::fmt_print) {
              // fmt's functions are functions, values in Go
              bool f = v.obj->fn == builtin::fmt_printf || v.obj->fn == builtin::fmt_sprintf;
              bool s = v.obj->fn >= builtin::fmt_sprint;
              fail(x.x->loc, expr_text(*x.x) + " (value of type func(" + (f ? "format string, " : "") + "a ...any) " +
                                 (s ? "string" : "(n int, err error)") + ") is not used");
            }
            if (v.m == mode::builtin) fail(x.x->loc, describe(v) + " must be called");
            if (!std::holds_alternative<Ecall>(inner_e->desc)) fail(x.x->loc, describe(v) + " is not used");
            const expr_info& ci = out_->of(*inner_e);
            // A conversion such as `int(x)` is parsed as a call too; the flag recorded by expr()
            // tells them apart.
            if (ci.conversion) fail(x.x->loc, describe(v) + " is not used");
            const auto& call = std::get<Ecall>(inner_e->desc);
            const expr_info& fi = out_->of(*call.fun);
            // (fmt's functions are functions: their results may be dropped)
            if (fi.m == mode::builtin && fi.obj &&
                (fi.obj->fn == builtin::len || fi.obj->fn == builtin::new_ || fi.obj->fn == builtin::cap ||
                 fi.obj->fn == builtin::make || fi.obj->fn == builtin::append))
              fail(x.x->loc, describe(v) + " is not used");
          },
          [&](const Ssend&) { not_yet(s.loc, "channels"); },
          [&](const Sincdec& x) {
            // x++ reads x as well as writing it, so it counts as a use: `x := 0; x++` gives no
            // unused variable error.
            type_id t = target(*x.x, true);
            if (!types_.is_numeric(t)) {
              fail(s.loc, std::string("invalid operation: ") + expr_text(*x.x) + (x.inc ? "++" : "--") +
                              " (non-numeric type " + types_.to_string(t) + ")");
            }
          },
          [&](const Sassign& a) {
            if (a.op == assign_op::define)
              define_stmt(s, a);
            else
              assign_stmt(s, a);
          },
          [&](const Sdecl& d) { local_decl(*d.decl); },
          [&](const Sblock& b) { block(b.stmts, c); },
          [&](const Sif& i) {
            // This scope holds the names of the init statement. They are visible in the condition,
            // in the then block and in the whole else chain, and gone after the if.
            scope m(*this);
            simple_stmt(i.init, c);
            operand x = value(*i.cond);
            if (!types_.is_boolean(x.type)) fail(i.cond->loc, "non-boolean condition in if statement");
            // A condition such as `1 < 2` is an untyped boolean; this gives it its final type.
            default_of(x);
            stmt(*i.then, c);
            if (i.else_) stmt(*i.else_, c);
          },
          [&](const Sfor& f) { for_stmt(f, c); },
          [&](const Srange& r) {
            scope m(*this);
            // The ranged operand is checked before the key and value are declared, so in `for _, x
            // := range x` the second x is the outer one.
            operand x = value(*r.x);
            // The nil test is needed because an untyped nil may have taken on a slice or map type;
            // ranging over it has no meaning.
            bool is_slice = types_.kind_of(x.type) == kind::slice && x.m != mode::nil;
            type_id arr = array_behind(x.type);
            bool is_map = types_.kind_of(x.type) == kind::map && x.m != mode::nil;
            if (!types_.is_string(x.type) && !is_slice && !arr && !is_map) {
              kind k = types_.kind_of(x.type);
              if (k == kind::chan || k == kind::pointer)
                not_yet(r.x->loc, "range over this type");
              fail(r.x->loc, "cannot range over " + describe(x));
            }
            default_of(x);
            // The defaults are those of a string, which gives int positions and runes. Slices and
            // arrays keep the int key and replace the value type; maps replace both.
            type_id kt = Gotypes::int_type, vt = Gotypes::rune_type;
            if (is_slice) vt = types_[types_.underlying(x.type)].elem;
            if (arr) vt = types_[types_.underlying(arr)].elem;
            if (is_map) {
              kt = types_[types_.underlying(x.type)].key;
              vt = types_[types_.underlying(x.type)].elem;
            }
            // With := both names are new variables in the scope of this statement. The body is a
            // block one level deeper, so it may declare the same names again.
            if (r.define) {
              const Goast::expr* vars[2] = {r.key, r.value};
              type_id ts[2] = {kt, vt};
              bool fresh = false;
              for (int k = 0; k < 2; k++) {
                if (!vars[k]) continue;
                const auto* id = std::get_if<Eident>(&vars[k]->desc);
                if (!id) fail(vars[k]->loc, "non-name " + expr_text(*vars[k]) + " on left side of :=");
                object* o = new_object(object_kind::var, id->id.name, ts[k], id->id.loc);
                // The name on the left is not passed to expr(), so its type, mode and object are
                // recorded by hand.
                out_->exprs[vars[k]].type = ts[k];
                out_->exprs[vars[k]].m = mode::variable;
                out_->exprs[vars[k]].obj = o;
                if (id->id.name != "_") {
                  fresh = true;
                  // Listed for the unused check, so `for i := range s {}` with i not read in the
                  // body is an error, as for any other local.
                  fn_locals_.push_back(o);
                } else {
                  o->used = true;
                  o->index = int32_t(fn_->vars.size());
                  fn_->vars.push_back(o);
                }
                declare_local(id->id, o);
              }
              (void)fresh;
            } else {
              // With = the targets already exist. Each is given a made-up operand of the key or
              // value type, and assign_to checks that it fits. target() returns the invalid type
              // for `_`, for which there is nothing to check.
              if (r.key) {
                type_id t = target(*r.key);
                operand v{mode::value, kt};
                v.e = r.key;
                if (t) assign_to(v, t, "assignment");
              }
              if (r.value) {
                type_id t = target(*r.value);
                operand v{mode::value, vt};
                v.e = r.value;
                if (t) assign_to(v, t, "assignment");
              }
            }
            inner.in_loop = true;
            stmt(*r.body, inner);
          },
          [&](const Sswitch& w) { switch_stmt(s, w, c); },
          [&](const Stype_switch&) { not_yet(s.loc, "type switches"); },
          [&](const Slabeled& l) {
            if (l.label.name == "_") fail(l.label.loc, "invalid label _");
            // The list holds the labels around this statement, so this catches a label nested in
            // another of the same name.
            for (const auto& [name, loop] : *c.labels)
              if (name == l.label.name) fail(l.label.loc, "label " + std::string(l.label.name) + " already defined");
            const Goast::stmt* body = l.body;
            bool loop = std::holds_alternative<Sfor>(body->desc) || std::holds_alternative<Srange>(body->desc);
            bool breakable = loop || std::holds_alternative<Sswitch>(body->desc);
            // Pushed before the body is checked, so that break and continue in it can find the
            // label, and popped after it. The flag says whether continue may name it.
            c.labels->emplace_back(l.label.name, loop);
            size_t mark = c.labels->size();
            // used_labels_ is keyed by name alone. A mark left by an earlier label of this name
            // would otherwise hide that this one is not used.
            used_labels_.erase(l.label.name);
            stmt(*body, c);
            (void)mark;
            if (!used_labels_.count(l.label.name)) fail(l.label.loc, "label " + std::string(l.label.name) + " defined and not used");
            (void)breakable;
            c.labels->pop_back();
          },
          [&](const Sbranch& b) { branch_stmt(s, b, c); },
          [&](const Sreturn& r) { return_stmt(s, r); },
          [&](const Sgo&) { not_yet(s.loc, "goroutines"); },
          [&](const Sdefer&) { not_yet(s.loc, "defer"); },
          [&](const Sselect&) { not_yet(s.loc, "select"); },
      },
      s.desc);
}

// ---- assignments ----

type_id checker::target(const Goast::expr& e, bool use) {
  if (const auto* id = std::get_if<Eident>(&e.desc); id && id->id.name == "_") {
    out_->exprs[&e].m = mode::variable;
    return Gotypes::invalid_type;
  }
  bool was_used = false;
  object* o = nullptr;
  if (const auto* id = std::get_if<Eident>(&e.desc)) {
    o = lookup(id->id.name);
    // Checking the name through expr() marks the variable as used, so the earlier value is saved
    // here and put back below. With `x := 1; x = 2`, x stays unused. For `p.f = 1` the expression
    // is not a plain name, so p does count as used.
    if (o && o->k == object_kind::var) was_used = o->used;
  }
  operand x = expr(e);
  if (o && o->k == object_kind::var && !use) o->used = was_used;  // an assignment is no use
  // A map element has mode value and not variable, yet may be assigned as a whole. Assigning to a
  // field of it, as in `m[k].f = 1`, is refused below with its own message.
  if (x.m == mode::value && is_map_index(e)) return x.type;  // m[k] = v
  if (x.m != mode::variable) {
    if (const auto* s = std::get_if<Eselector>(&e.desc); s && x.m == mode::value && out_->of(e).sel &&
                                                          out_->of(e).sel->k == selection::kind::field)
      fail(e.loc, "cannot assign to struct field " + expr_text(e) + " in map");
    if (x.m == mode::constant || x.m == mode::value || x.m == mode::nil || x.m == mode::novalue)
      fail(e.loc, "cannot assign to " + describe(x));
    fail(e.loc, "cannot assign to " + expr_text(e));
  }
  return x.type;
}

// Checks the right side of an assignment or declaration and returns exactly `want` operands, or
// fails. from_call is set when one expression supplied them all; the operands then share that
// expression and have their types already, so callers test them with assignable() instead of
// converting.
std::vector<operand> checker::values(const expr_list& l, size_t want, const location& loc, bool& from_call,
                                     const std::vector<type_id>& hints) {
  std::vector<operand> out;
  from_call = false;
  auto plural = [](size_t n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); };
  auto hint = [&](size_t k) { return k < hints.size() ? hints[k] : Gotypes::invalid_type; };
  if (l.size() == 1) {
    // The hint is passed only for one target, since with several the expression has no single type
    // to aim at.
    operand x = expr(*l[0], want == 1 ? hint(0) : Gotypes::invalid_type);
    if (x.m == mode::multi) {
      size_t n = types_[x.type].results.size();
      const auto* c = std::get_if<Ecall>(&l[0]->desc);
      std::string callee = c ? expr_text(*c->fun) : expr_text(*l[0]);
      // With `a, b, c := f()` and an f of two results, want is 3 and n is 2: "assignment mismatch:
      // 3 variables but f returns 2 values".
      if (n != want)
        fail(l[0]->loc, "assignment mismatch: " + plural(want, "variable") + " but " + callee + " returns " +
                            plural(n, "value"));
      from_call = true;
      for (type_id t : types_[x.type].results) {
        operand r{mode::value, t};
        r.e = l[0];
        out.push_back(r);
      }
      return out;
    }
    // The map index has one value by itself, so this form is taken only when exactly two are
    // wanted. `v := m[k]` goes on to the line below.
    if (want == 2 && x.m == mode::value && is_map_index(*l[0])) {
      // v, ok = m[k]: the value and a bool, as a call's two results
      from_call = true;
      operand ok{mode::value, Gotypes::bool_type};
      ok.e = l[0];
      return {x, ok};
    }
    // Reuses the operand already checked. A lone expression does not reach the loop below either:
    // with want 1 it returns here, and with another want the size test fails.
    if (want == 1) return {single(x)};
  }
  if (l.size() != want)
    fail(l.empty() ? loc : l[0]->loc,
         "assignment mismatch: " + plural(want, "variable") + " but " + plural(l.size(), "value"));
  for (size_t k = 0; k < l.size(); k++) out.push_back(value(*l[k], hint(k)));
  return out;
}

// Checks `x op= y` in the first half and plain `=` in the second. The first half works like a
// binary expression whose result has the type of x.
void checker::assign_stmt(const Goast::stmt& s, const Sassign& a) {
  if (a.op != assign_op::assign) {
    // x op= y: x = x op y, x evaluated once
    if (a.lhs.size() != 1 || a.rhs.size() != 1)
      fail(a.op_loc, "assignment operation " + std::string(source_.substr(size_t(a.op_loc.loc_start),
                                                                           size_t(a.op_loc.loc_end - a.op_loc.loc_start))) +
                         " requires single-valued expressions");
    // The target counts as used, since the operation reads it.
    type_id t = target(*a.lhs[0], true);
    operand x{mode::variable, t};
    x.e = a.lhs[0];
    operand y = value(*a.rhs[0], t);
    bool shift = a.op == assign_op::shl || a.op == assign_op::shr;
    // Shifts are handled apart and return early, because the count may have another integer type
    // than x: an int64 may be shifted by a uint8.
    if (shift) {
      if (!types_.is_integer(y.type)) fail(y.e->loc, "invalid operation: shift count " + describe(y) + " must be integer");
      if (y.m == mode::constant && y.value->i < 0) fail(y.e->loc, "invalid operation: negative shift count " + describe(y));
      if (y.m == mode::constant && types_.is_untyped(y.type) && !constants::representable(types_, *y.value, Gotypes::uint_type))
        fail(y.e->loc, describe(y) + " overflows uint");
      // The count does not take the type of x. An untyped constant count becomes uint, which is
      // why it was tested against uint above; an untyped count that is not constant gets its
      // default type.
      if (types_.is_untyped(y.type)) {
        if (y.m == mode::constant) set_type(*y.e, Gotypes::uint_type);
        else default_of(y);
      }
      if (!types_.is_integer(t)) fail(s.loc, "invalid operation: shifted operand " + describe(x) + " must be integer");
      return;
    }
    if (types_.is_untyped(y.type)) {
      // An untyped integer that a numeric t cannot hold is let through on purpose, so that
      // check_fits reports it as an overflow. For a uint8 x, `x += 300` gets that message and not
      // "mismatched types".
      if (!assignable(y, t) && !(types_.is_integer(y.type) && types_.is_numeric(t)))
        fail(s.loc, "invalid operation: " + expr_text(*a.lhs[0]) + " " +
                        std::string(source_.substr(size_t(a.op_loc.loc_start), size_t(a.op_loc.loc_end - a.op_loc.loc_start))) +
                        " " + expr_text(*a.rhs[0]) + " (mismatched types " + types_.to_string(t) + " and " +
                        types_.to_string(y.type) + ")");
      check_fits(y, t);
      assign_to(y, t, "assignment");
    }
    if (!types_.identical(y.type, t))
      fail(s.loc, "invalid operation: " + expr_text(*a.lhs[0]) + " " +
                      std::string(source_.substr(size_t(a.op_loc.loc_start), size_t(a.op_loc.loc_end - a.op_loc.loc_start))) +
                      " " + expr_text(*a.rhs[0]) + " (mismatched types " + types_.to_string(t) + " and " +
                      types_.to_string(y.type) + ")");
    bool ok;
    switch (a.op) {
      // String takes part in += alone. The default covers the remainder and bit operators, which
      // need integers.
      case assign_op::add: ok = types_.is_numeric(t) || types_.is_string(t); break;
      case assign_op::sub:
      case assign_op::mul:
      case assign_op::div: ok = types_.is_numeric(t); break;
      default: ok = types_.is_integer(t); break;
    }
    // Drops the last character of the operator's text, the =, so `+=` is named as + in the
    // message.
    std::string op(source_.substr(size_t(a.op_loc.loc_start), size_t(a.op_loc.loc_end - a.op_loc.loc_start - 1)));
    if (!ok) fail(s.loc, "invalid operation: operator " + op + " not defined on " + describe(x));
    if ((a.op == assign_op::div || a.op == assign_op::rem) && y.m == mode::constant && y.value->i == 0)
      fail(y.e->loc, "invalid operation: division by zero");
    return;
  }
  std::vector<type_id> ts;
  // The targets come before the values so that their types can serve as hints. An entry for `_` is
  // the invalid type, which gives no hint and asks for no assignability check below.
  for (auto l : a.lhs) ts.push_back(target(*l));
  bool from_call = false;
  std::vector<operand> vs = values(a.rhs, a.lhs.size(), s.loc, from_call, ts);
  if (from_call) {
    for (size_t k = 0; k < ts.size(); k++)
      if (ts[k] && !assignable(vs[k], ts[k]))
        fail(a.rhs[0]->loc, "cannot use " + expr_text(*a.rhs[0]) + " (value of type " + types_.to_string(vs[k].type) +
                                ") as type " + types_.to_string(ts[k]) + " in assignment");
    return;
  }
  for (size_t k = 0; k < ts.size(); k++) {
    operand& v = vs[k];
    if (ts[k])
      assign_to(v, ts[k], "assignment");
    else {
      // A value assigned to `_` takes its default type, and nil has none.
      if (v.m == mode::nil) fail(v.e->loc, "use of untyped nil in assignment");
      default_of(v);
    }
  }
}

// Checks `:=` in steps: collect the names, check the values, sort the names into new and existing,
// convert, declare. The values come before the declarations, so in `x := x + 1` in an inner block
// the x on the right is the outer one.
void checker::define_stmt(const Goast::stmt& s, const Sassign& a) {
  // the names: new ones are declared, existing ones of this scope assigned
  std::vector<const ident*> names;
  for (auto l : a.lhs) {
    const auto* id = std::get_if<Eident>(&l->desc);
    if (!id) fail(l->loc, "non-name " + expr_text(*l) + " on left side of :=");
    names.push_back(&id->id);
  }
  bool from_call = false;
  std::vector<operand> vs = values(a.rhs, a.lhs.size(), s.loc, from_call);
  // which names are new in this scope
  std::vector<object*> existing(names.size(), nullptr);
  bool any_new = false;
  std::set<std::string_view> seen;
  for (size_t k = 0; k < names.size(); k++) {
    std::string_view n = names[k]->name;
    // The blank name may be repeated; another name may not. Blank names do not count as new
    // either, so `_ := f()` ends in "no new variables".
    if (n != "_" && !seen.insert(n).second) fail(names[k]->loc, std::string(n) + " repeated on left side of :=");
    if (n == "_") continue;
    const auto* e = locals_.find(n);
    // Only a binding of the same depth is reused. After `a := 1`, the line `a, b := 2, 3` assigns
    // a in the same block, but declares a second a when it stands in a nested one.
    bool in_this_scope = e && e->bound && depth_of_.count(e->bound) && depth_of_[e->bound] == depth_;
    if (in_this_scope)
      existing[k] = e->bound;
    else
      any_new = true;
  }
  if (!any_new) fail(a.op_loc, "no new variables on left side of :=");
  for (size_t k = 0; k < names.size(); k++) {
    operand& v = vs[k];
    // The existing variable keeps its type, and the value has to fit it. Its used flag is not
    // touched, since this is an assignment.
    if (existing[k]) {
      out_->defs[names[k]] = existing[k];
      out_->exprs[a.lhs[k]].type = existing[k]->type;
      out_->exprs[a.lhs[k]].m = mode::variable;
      out_->exprs[a.lhs[k]].obj = existing[k];
      if (from_call) {
        if (!assignable(v, existing[k]->type))
          fail(a.rhs[0]->loc, "cannot use " + expr_text(*a.rhs[0]) + " (value of type " + types_.to_string(v.type) +
                                  ") as type " + types_.to_string(existing[k]->type) + " in assignment");
      } else {
        assign_to(v, existing[k]->type, "assignment");
      }
      continue;
    }
    if (v.m == mode::nil) fail(v.e->loc, "use of untyped nil in assignment");
    if (!from_call) default_of(v);
  }
  // Runs after the loop that settles the types, because each new object takes its type from vs[k],
  // which default_of may have changed from untyped to typed.
  for (size_t k = 0; k < names.size(); k++) {
    if (existing[k]) continue;
    object* o = new_object(object_kind::var, names[k]->name, vs[k].type, names[k]->loc);
    out_->exprs[a.lhs[k]].type = vs[k].type;
    out_->exprs[a.lhs[k]].m = mode::variable;
    out_->exprs[a.lhs[k]].obj = o;
    if (names[k]->name == "_") {
      o->used = true;
      o->index = int32_t(fn_->vars.size());
      fn_->vars.push_back(o);
      out_->defs[names[k]] = o;
      continue;
    }
    fn_locals_.push_back(o);
    declare_local(*names[k], o);
  }
}

// Checks a declaration inside a function body. Unlike at package level, the order matters here: a
// name is visible from its own declaration on.
void checker::local_decl(const gen_decl& g) {
  switch (g.kind) {
    case decl_kind::import:
      fail(g.loc, "syntax error: imports must appear before other declarations");
    case decl_kind::type:
      for (const type_entry& s : g.types) {
        object* o = new_object(object_kind::type, s.name.name, Gotypes::invalid_type, s.name.loc);
        if (s.alias) {
          // The alias is resolved before its name is declared, so its type cannot refer to itself;
          // a like name there means an outer one.
          o->type = type_of(*s.type);
        } else {
          o->type = types_.new_named(s.name.name);
          // A defined type is declared before its underlying type is known, so `type T struct {
          // next *T }` finds itself. The entry on type_path_ lets need_complete tell this from a
          // type that contains itself directly, and set_underlying fills in the type once it is
          // known.
          declare_local(s.name, o);
          type_path_.push_back({o, indirect_, false});
          type_id u = type_of(*s.type);
          need_complete(u, nullptr, s.type->loc);
          type_path_.pop_back();
          types_.set_underlying(o->type, u);
          continue;
        }
        declare_local(s.name, o);
      }
      return;
    case decl_kind::const_: {
      const value_entry* source = nullptr;
      for (const value_entry& s : g.values) {
        // An entry without type and values repeats the last one that had either. In `const ( A =
        // iota; B; C )` the source stays A's entry while iota_ becomes 0, 1, 2, so its expression
        // is checked three times with three results.
        if (s.type || !s.values.empty()) source = &s;
        if (!source) fail(s.loc, "missing init expr for const declaration");
        iota_ = s.iota;
        std::vector<object*> made;
        if (source->values.size() < s.names.size()) fail(s.loc, "missing init expr for const declaration");
        if (source == &s && s.values.size() > s.names.size()) fail(s.values[s.names.size()]->loc, "extra init expr");
        for (size_t k = 0; k < s.names.size(); k++) {
          operand x = value(*source->values[k]);
          if (x.m != mode::constant) fail(x.e->loc, describe(x) + " is not constant");
          if (source->type) assign_to(x, type_of(*source->type), "constant declaration");
          object* o = new_object(object_kind::const_, s.names[k].name, x.type, s.names[k].loc);
          o->value = x.value;
          made.push_back(o);
        }
        // Outside a constant entry iota_ is -1. The names are declared only after all values of
        // the entry are checked, so in `const a, b = 1, a` the last a is an outer one.
        iota_ = -1;
        for (size_t k = 0; k < s.names.size(); k++) declare_local(s.names[k], made[k]);
      }
      return;
    }
    case decl_kind::var:
      for (const value_entry& s : g.values) {
        type_id declared = s.type ? type_of(*s.type) : Gotypes::invalid_type;
        // Without values each variable keeps the declared type. Without a declared type the
        // entries are replaced below by the types of the values.
        std::vector<type_id> ts(s.names.size(), declared);
        if (!s.values.empty()) {
          bool from_call = false;
          std::vector<operand> vs =
              values(s.values, s.names.size(), s.loc, from_call, std::vector<type_id>(s.names.size(), declared));
          for (size_t k = 0; k < s.names.size(); k++) {
            operand& v = vs[k];
            if (declared) {
              if (from_call) {
                if (!assignable(v, declared))
                  fail(s.values[0]->loc, "cannot use " + expr_text(*s.values[0]) + " (value of type " +
                                             types_.to_string(v.type) + ") as type " + types_.to_string(declared) +
                                             " in assignment");  // Go's word for a call's results
              } else {
                assign_to(v, declared, "variable declaration");
              }
            } else {
              if (v.m == mode::nil) fail(v.e->loc, "use of untyped nil in variable declaration");
              if (!from_call) default_of(v);
              ts[k] = v.type;
            }
          }
        }
        // The objects are made after the values are checked, so `var x = x` in an inner block
        // reads the outer x.
        for (size_t k = 0; k < s.names.size(); k++) {
          object* o = new_object(object_kind::var, s.names[k].name, ts[k], s.names[k].loc);
          if (s.names[k].name == "_") {
            o->used = true;
            o->index = int32_t(fn_->vars.size());
            fn_->vars.push_back(o);
            out_->defs[&s.names[k]] = o;
            continue;
          }
          fn_locals_.push_back(o);
          declare_local(s.names[k], o);
        }
      }
      return;
  }
}

// ---- return ----

void checker::return_stmt(const Goast::stmt& s, const Sreturn& r) {
  const auto& want = types_[fn_results_].results;
  if (r.results.empty()) {
    // A bare return is valid without results or with named ones, whose current values are then
    // returned.
    if (!want.empty() && named_results_.empty()) {
      std::string w = "(";
      for (size_t k = 0; k < want.size(); k++) w += (k ? ", " : "") + types_.to_string(want[k]);
      fail(s.loc, "not enough return values\n\thave ()\n\twant " + w + ")");
    }
    return;
  }
  std::vector<operand> vs;
  bool from_call = false;
  // A single expression may be a call that supplies all results, as in `return f()`. When one
  // result is wanted the other branch is taken, which also passes the wanted type as a hint.
  if (r.results.size() == 1 && want.size() != 1) {
    operand x = expr(*r.results[0]);
    if (x.m == mode::multi) {
      from_call = true;
      for (type_id t : types_[x.type].results) {
        operand v{mode::value, t};
        v.e = r.results[0];
        vs.push_back(v);
      }
    } else {
      vs.push_back(single(x));
    }
  } else {
    for (size_t k = 0; k < r.results.size(); k++)
      vs.push_back(value(*r.results[k], k < want.size() ? want[k] : Gotypes::invalid_type));
  }
  if (vs.size() != want.size()) {
    std::string have = "(", w = "(";
    // Untyped numeric constants are shown as "number": `return 1, 2` in a function returning int
    // gives have (number, number), want (int).
    for (size_t k = 0; k < vs.size(); k++)
      have += (k ? ", " : "") + (vs[k].m == mode::constant && types_.is_untyped(vs[k].type) && types_.is_numeric(vs[k].type)
                                     ? std::string("number")
                                     : types_.to_string(vs[k].type));
    for (size_t k = 0; k < want.size(); k++) w += (k ? ", " : "") + types_.to_string(want[k]);
    // Points at the first surplus value: in the example, results[1]. The values of a call all stem
    // from one expression, so results[want.size()] could lie past the end there, and the call
    // itself is used.
    const location& at = vs.size() > want.size() && !from_call ? r.results[want.size()]->loc : r.results[0]->loc;
    fail(at, std::string(vs.size() > want.size() ? "too many" : "not enough") + " return values\n\thave " + have +
                 ")\n\twant " + w + ")");
  }
  for (size_t k = 0; k < vs.size(); k++) {
    if (from_call) {
      if (!assignable(vs[k], want[k]))
        fail(r.results[0]->loc, "cannot use " + expr_text(*r.results[0]) + " (value of type " +
                                    types_.to_string(vs[k].type) + ") as type " + types_.to_string(want[k]) +
                                    " in return statement");
      continue;
    }
    assign_to(vs[k], want[k], "return statement");
  }
}

// ---- control flow ----

void checker::for_stmt(const Sfor& f, const stmt_context& c) {
  scope m(*this);
  simple_stmt(f.init, c);
  if (f.cond) {
    operand x = value(*f.cond);
    if (!types_.is_boolean(x.type)) fail(f.cond->loc, "non-boolean condition in for statement");
    default_of(x);
  }
  if (f.post) {
    if (const auto* a = std::get_if<Sassign>(&f.post->desc); a && a->op == assign_op::define)
      fail(f.post->loc, "cannot declare in post statement of for loop");
    simple_stmt(f.post, c);
  }
  stmt_context inner = c;
  inner.in_loop = true;
  stmt(*f.body, inner);
}

// Checks a switch with or without a tag. Each case is compared with the tag's type, or has to be
// boolean when there is none.
void checker::switch_stmt(const Goast::stmt& s, const Sswitch& w, const stmt_context& c) {
  scope m(*this);
  simple_stmt(w.init, c);
  operand tag{mode::value, Gotypes::bool_type};
  bool has_tag = w.tag != nullptr;
  if (has_tag) {
    tag = value(*w.tag);
    // The tag gets its final type before the cases are checked, so `switch 1` compares against int
    // and the cases are converted to that.
    default_of(tag);
    if (tag.m == mode::nil) fail(w.tag->loc, "use of untyped nil in switch expression");
    if (!types_.comparable(tag.type)) fail(w.tag->loc, "cannot switch on " + describe(tag));
  }
  bool seen_default = false;
  std::vector<std::pair<__int128, location>> seen_ints;
  std::vector<std::pair<std::string, location>> seen_strings;
  for (size_t k = 0; k < w.clauses.size(); k++) {
    const case_clause& cl = w.clauses[k];
    if (cl.is_default) {
      if (seen_default) fail(cl.loc, "multiple defaults in switch");
      seen_default = true;
    }
    for (auto e : cl.exprs) {
      operand x = value(*e, has_tag ? tag.type : Gotypes::invalid_type);
      if (has_tag) {
        if (x.m == mode::nil) {
          if (!assignable(x, tag.type)) fail(e->loc, "cannot convert nil to " + types_.to_string(tag.type));
          // nil is converted to the tag's type and skips the tests below, which are for typed
          // operands and constants.
          convert_untyped(x, tag.type);
          continue;
        }
        if (types_.is_untyped(x.type)) {
          if (!assignable(x, tag.type)) {
            // Reports a constant that is too large for the tag, such as 300 for a uint8, as an
            // overflow. If it returns, the cause is another one and the general message follows.
            check_fits(x, tag.type);
            fail(e->loc, "cannot convert " + describe(x) + " to " + types_.to_string(tag.type));
          }
          convert_untyped(x, tag.type);
        }
        if (!types_.identical(x.type, tag.type))
          fail(e->loc, "invalid case " + expr_text(*e) + " in switch on " + expr_text(*w.tag) + " (mismatched types " +
                           types_.to_string(x.type) + " and " + types_.to_string(tag.type) + ")");
        // Duplicates are found by value and not by spelling, so `case 1, 0x1` is an error. The
        // lists live outside the clause loop, so repeats in different clauses are caught too.
        if (x.m == mode::constant) {
          if (x.value->k == constant::kind::integer) {
            for (const auto& [v, at] : seen_ints)
              if (v == x.value->i) fail(e->loc, "duplicate case " + describe(x) + " in expression switch");
            seen_ints.emplace_back(x.value->i, e->loc);
          } else if (x.value->k == constant::kind::string) {
            for (const auto& [v, at] : seen_strings)
              if (v == x.value->s) fail(e->loc, "duplicate case " + describe(x) + " in expression switch");
            seen_strings.emplace_back(x.value->s, e->loc);
          }
        }
      } else {
        if (types_.is_untyped(x.type) && !types_.is_boolean(x.type))
          fail(e->loc, "cannot convert " + describe(x) + " to bool");
        if (!types_.is_boolean(x.type))
          fail(e->loc, "invalid case " + expr_text(*e) + " in switch on true (mismatched types " + types_.to_string(x.type) +
                           " and bool)");
        default_of(x);
      }
    }
    // in_loop is inherited, so continue in a clause still reaches a loop around the switch, while
    // break now ends the switch.
    stmt_context inner = c;
    inner.in_switch = true;
    scope cm(*this);
    for (size_t j = 0; j < cl.body.size(); j++) {
      const Goast::stmt& b = *cl.body[j];
      // A fallthrough is accepted here alone, as the last statement of a clause that is not the
      // last. One nested deeper, say in an if, goes through stmt() to branch_stmt and is refused
      // there.
      if (const auto* br = std::get_if<Sbranch>(&b.desc); br && br->kind == branch_kind::fallthrough) {
        if (j + 1 != cl.body.size()) fail(b.loc, "fallthrough statement out of place");
        if (k + 1 == w.clauses.size()) fail(b.loc, "cannot fallthrough final case in switch");
        continue;
      }
      stmt(b, inner);
    }
  }
  (void)s;
}

// Checks that a branch has a target. fail and not_yet do not return, so the cases without a break
// do not run on into the next one.
void checker::branch_stmt(const Goast::stmt& s, const Sbranch& b, const stmt_context& c) {
  switch (b.kind) {
    case branch_kind::fallthrough:
      fail(s.loc, "fallthrough statement out of place");
    case branch_kind::goto_:
      not_yet(s.loc, "goto");
    case branch_kind::break_:
    case branch_kind::continue_: {
      bool is_break = b.kind == branch_kind::break_;
      if (!b.label.name.empty()) {
        // Searches from the innermost label outwards. The list holds only labels around the
        // statement, so a label elsewhere in the function counts as not defined.
        for (auto it = c.labels->rbegin(); it != c.labels->rend(); ++it)
          if (it->first == b.label.name) {
            used_labels_.insert(b.label.name);
            // The label has been marked as used before this test; continue needs it to be on a
            // loop.
            if (!is_break && !it->second) fail(b.label.loc, "invalid continue label " + std::string(b.label.name));
            return;
          }
        fail(b.label.loc, std::string(is_break ? "break" : "continue") + " label not defined: " +
                              std::string(b.label.name));
      }
      if (is_break && !c.in_loop && !c.in_switch) fail(s.loc, "break is not in a loop, switch, or select");
      if (!is_break && !c.in_loop) fail(s.loc, "continue is not in a loop");
      return;
    }
  }
}

// ---- terminating statements (Go's definition) ----

namespace {

// Whether a statement list has a break that refers to the statement
// (unlabelled inside no nested loop/switch, or labelled with its label).
bool breaks(const stmt_list& l, std::string_view label, bool nested);
// `nested` says that a loop or switch lies between the statement asked about and s. An unlabelled
// break then belongs to the inner one, and only a break with the label still counts. In `for {
// switch { case true: break } }` the break does not leave the loop.
bool breaks_in(const Goast::stmt& s, std::string_view label, bool nested) {
  return std::visit(overloaded{[&](const Sbranch& b) {
                                 return b.kind == branch_kind::break_ &&
                                        ((b.label.name.empty() && !nested) || (!label.empty() && b.label.name == label));
                               },
                               [&](const Sblock& b) { return breaks(b.stmts, label, nested); },
                               [&](const Sif& i) {
                                 return breaks_in(*i.then, label, nested) || (i.else_ && breaks_in(*i.else_, label, nested));
                               },
                               [&](const Slabeled& l) { return breaks_in(*l.body, label, nested); },
                               [&](const Sfor& f) { return breaks_in(*f.body, label, true); },
                               [&](const Srange& r) { return breaks_in(*r.body, label, true); },
                               [&](const Sswitch& w) {
                                 for (const case_clause& c : w.clauses)
                                   if (breaks(c.body, label, true)) return true;
                                 return false;
                               },
                               [](const auto&) { return false; }},
                    s.desc);
}
bool breaks(const stmt_list& l, std::string_view label, bool nested) {
  for (auto s : l)
    if (breaks_in(*s, label, nested)) return true;
  return false;
}

}  // namespace

bool checker::terminating_list(const stmt_list& l) {
  // the last non-empty statement
  for (size_t k = l.size(); k-- > 0;) {
    if (std::holds_alternative<Sempty>(l[k]->desc)) continue;
    return terminating(*l[k]);
  }
  return false;
}

// Whether control cannot run on past s, by its form alone and without evaluating conditions. It
// has to run after s was checked, as it reads what was recorded for called expressions.
bool checker::terminating(const Goast::stmt& s) {
  std::string_view label;
  const Goast::stmt* st = &s;
  while (const auto* l = std::get_if<Slabeled>(&st->desc)) {
    // Kept for the loop or switch below, since a break with this label ends it even from a nested
    // loop.
    label = l->label.name;
    st = l->body;
  }
  return std::visit(
      overloaded{[](const Sreturn&) { return true; },
                 [](const Sbranch& b) { return b.kind == branch_kind::goto_; },
                 [&](const Sexpr& x) {
                   const auto* c = std::get_if<Ecall>(&x.x->desc);
                   if (!c) return false;
                   const expr_info& fi = out_->of(*c->fun);
                   // panic is known by the resolved object and not by its name, so a user's own
                   // function called panic does not count.
                   return fi.m == mode::builtin && fi.obj && fi.obj->fn == builtin::panic;
                 },
                 [&](const Sblock& b) { return terminating_list(b.stmts); },
                 [&](const Sif& i) { return i.else_ && terminating(*i.then) && terminating(*i.else_); },
                 [&](const Sfor& f) { return !f.cond && !breaks_in(*f.body, label, false); },
                 [&](const Sswitch& w) {
                   bool has_default = false;
                   for (size_t k = 0; k < w.clauses.size(); k++) {
                     const case_clause& c = w.clauses[k];
                     if (c.is_default) has_default = true;
                     // A break that leaves the switch from any clause means that the statement
                     // after it can be reached.
                     if (breaks(c.body, label, false)) return false;
                     bool ft = !c.body.empty() && std::holds_alternative<Sbranch>(c.body.back()->desc) &&
                               std::get<Sbranch>(c.body.back()->desc).kind == branch_kind::fallthrough;
                     // A clause may end in fallthrough instead, as control then passes to the next
                     // clause, which is tested in its turn.
                     if (!ft && !terminating_list(c.body)) return false;
                   }
                   // Without a default no clause may match, and control would run past the switch.
                   return has_default;
                 },
                 [](const auto&) { return false; }},
      st->desc);
}

}  // namespace Gocheck
