// The checker's expressions: Go's rules for operands, untyped constants and
// their conversions, operators, calls, conversions, selectors and literals.
#include <set>

#include "../support/overloaded.hpp"
#include "gocheck_impl.hpp"

namespace Gocheck {

using namespace Goast;
using Gotypes::kind;
using Support::overloaded;

namespace {

// The largest magnitude constant_op accepts for an integer result: its too_big test is strict, so
// 2^126 itself still passes and 2^126 + 1 is refused.
constexpr __int128 untyped_limit = (__int128(1) << 126);

constant int_constant(__int128 v) {
  constant c;
  c.k = constant::kind::integer;
  c.i = v;
  return c;
}

// Spells the operator as the source does, for expr_text and the error messages. The final "?" is
// reached only by a value outside the cases listed.
const char* op_text(binary_op op) {
  switch (op) {
    case binary_op::mul: return "*";
    case binary_op::div: return "/";
    case binary_op::rem: return "%";
    case binary_op::shl: return "<<";
    case binary_op::shr: return ">>";
    case binary_op::and_: return "&";
    case binary_op::and_not: return "&^";
    case binary_op::add: return "+";
    case binary_op::sub: return "-";
    case binary_op::or_: return "|";
    case binary_op::xor_: return "^";
    case binary_op::eq: return "==";
    case binary_op::ne: return "!=";
    case binary_op::lt: return "<";
    case binary_op::le: return "<=";
    case binary_op::gt: return ">";
    case binary_op::ge: return ">=";
    case binary_op::land: return "&&";
    case binary_op::lor: return "||";
  }
  return "?";
}

const char* unary_text(unary_op op) {
  switch (op) {
    case unary_op::plus: return "+";
    case unary_op::neg: return "-";
    case unary_op::not_: return "!";
    case unary_op::complement: return "^";
    case unary_op::deref: return "*";
    case unary_op::addr: return "&";
    case unary_op::recv: return "<-";
  }
  return "?";
}

// A range test on the enumerators: it holds as long as ne, lt, le and gt are declared between eq
// and ge, so a new operator must not be put among them.
bool is_comparison(binary_op op) { return op >= binary_op::eq && op <= binary_op::ge; }

}  // namespace

// ---- recording and describing ----

void checker::record(const Goast::expr& e, const operand& x) {
  // Writes the operand's result into the table the code generator reads. It may run several times
  // for one expression, as when an untyped operand later gets a type. A null obj leaves the
  // earlier one in place, and `sel` and `conversion` are not touched, because selector_expr and
  // conversion set them before expr() records the result.
  expr_info& i = out_->exprs[&e];
  i.type = x.type;
  i.m = x.m;
  i.value = x.value;
  if (x.obj) i.obj = x.obj;
}

// Gives a final type to an expression recorded as untyped, and pushes it down to the parts that
// share it. For `1 << n` wanted as int64, the shift becomes int64, then the 1, while n keeps its
// own type.
void checker::set_type(const Goast::expr& e, type_id t) {
  expr_info& i = out_->exprs[&e];
  // An expression that already has a type keeps it, and the descent stops here. This is what makes
  // it harmless to call set_type again on a tree that is partly settled.
  if (!types_.is_untyped(i.type)) return;
  i.type = t;
  // the operands of an untyped expression take the type too (1 << n, a == b)
  std::visit(overloaded{[&](const Eparen& p) { set_type(*p.x, t); },
                        [&](const Eunary& u) {
                          // The operand of ! takes the type only if it is a boolean one; the other
                          // unary operators pass it down as it is.
                          if (u.op != unary_op::not_ || types_.is_boolean(t)) set_type(*u.x, t);
                        },
                        [&](const Ebinary& b) {
                          if (is_comparison(b.op)) return;  // its operands have their own type
                          set_type(*b.x, t);
                          // The count of a shift does not share the type of the result; shift_expr
                          // has settled it already.
                          if (b.op != binary_op::shl && b.op != binary_op::shr) set_type(*b.y, t);
                        },
                        [](const auto&) {}},
             e.desc);
}

// Rebuilds the text of an expression for messages from its tree, so spacing is normalised: `a+b`
// is shown as `a + b`. Kinds without a case of their own, such as literals, are cut from the
// source by their location, which keeps a number as it was written (0x10 stays 0x10).
std::string checker::expr_text(const Goast::expr& e) {
  return std::visit(
      overloaded{
          [&](const Eident& x) { return std::string(x.id.name); },
          [&](const Eparen& p) { return "(" + expr_text(*p.x) + ")"; },
          [&](const Eunary& u) { return std::string(unary_text(u.op)) + expr_text(*u.x); },
          [&](const Ebinary& b) { return expr_text(*b.x) + " " + op_text(b.op) + " " + expr_text(*b.y); },
          [&](const Ecall& c) {
            std::string s = expr_text(*c.fun) + "(";
            // The separator comes before each argument except the first, so a call without
            // arguments gives just the two parentheses.
            for (size_t k = 0; k < c.args.size(); k++) s += (k ? ", " : "") + expr_text(*c.args[k]);
            return s + (c.ellipsis ? "...)" : ")");
          },
          [&](const Eselector& s) { return expr_text(*s.x) + "." + std::string(s.sel.name); },
          [&](const Eindex& i) { return expr_text(*i.x) + "[" + expr_text(*i.index) + "]"; },
          [&](const Eslice& s) {
            std::string out = expr_text(*s.x) + "[";
            if (s.lo) out += expr_text(*s.lo);
            out += ":";
            if (s.hi) out += expr_text(*s.hi);
            if (s.three) out += ":" + (s.max ? expr_text(*s.max) : std::string());
            return out + "]";
          },
          [&](const Ecomposite& c) {
            // The type is copied from the source, from the start of the literal up to its brace;
            // the elements are left out of the message and shown as an ellipsis.
            std::string t(source_.substr(size_t(e.loc.loc_start), size_t(c.lbrace.loc_start - e.loc.loc_start)));
            return t + (c.elements.empty() ? "{}" : "{…}");
          },
          [&](const auto&) {
            return std::string(source_.substr(size_t(e.loc.loc_start), size_t(e.loc.loc_end - e.loc.loc_start)));
          },
      },
      e.desc);
}

// Go's description of an operand in messages: "x (variable of type int)",
// "1 (untyped int constant)", "c (untyped int constant 5)", "c (constant 6
// of type int)", "f() (value of type int)".
std::string checker::describe(const operand& x) {
  // The operand must carry its expression for the text to appear; without one the description
  // starts with an empty name. For a constant, the value pointer must be set, as it is read
  // without a test.
  std::string text = x.e ? expr_text(*x.e) : "";
  std::string t = types_.to_string(x.type);
  switch (x.m) {
    case mode::nil:
      return "nil";
    case mode::constant: {
      // An untyped literal is its own value, so the value is not repeated even when the spelling
      // differs: 0x10 gives "0x10 (untyped int constant)", without the 16. A typed constant drops
      // the value only when the two texts are equal.
      bool literal = x.e && (std::holds_alternative<Eint>(x.e->desc) || std::holds_alternative<Erune>(x.e->desc) ||
                             std::holds_alternative<Estring>(x.e->desc));
      std::string v = constants::to_string(*x.value);
      if (x.e && std::holds_alternative<Erune>(x.e->desc)) literal = true;
      if (types_.is_untyped(x.type)) return text + " (" + t + " constant" + (literal || v == text ? "" : " " + v) + ")";
      return text + " (constant " + (v == text ? "" : v + " ") + "of type " + t + ")";
    }
    case mode::variable:
      return text + " (variable of type " + t + ")";
    case mode::novalue:
      return text + " (no value)";
    case mode::type:
      return text + " (type)";
    case mode::builtin:
      return text + " (built-in)";
    default:
      if (types_.is_untyped(x.type)) return text + " (" + t + " value)";  // x == y
      return text + " (value of type " + t + ")";
  }
}

// ---- assignability and untyped conversion ----

void checker::convert_untyped(operand& x, type_id target) {
  // Tries to give an untyped operand the type `target`, changing both the operand and the table. A
  // typed operand is left alone. Except for nil, a failure is silent: the operand stays untyped,
  // and callers find out by comparing types afterwards, which lets them word the error for their
  // own context.
  if (!types_.is_untyped(x.type)) return;
  type_id u = types_.underlying(target);
  if (x.m == mode::nil) {
    // nil has no default type to fall back on, so a target that cannot hold nil is an error at
    // once. Otherwise nil is recorded with the target's type.
    kind k = types_[u].k;
    if (k != kind::pointer && k != kind::slice && k != kind::map && k != kind::func && k != kind::interface &&
        k != kind::chan)
      fail(x.e->loc, "cannot use nil as " + types_.to_string(target) + " value in assignment");
    x.type = target;
    record(*x.e, x);
    return;
  }
  bool fits_kind = (types_.is_boolean(x.type) && types_.is_boolean(target)) ||
                   (types_.is_string(x.type) && types_.is_string(target)) ||
                   ((types_.is_integer(x.type)) && types_.is_numeric(target));
  if (types_.is_untyped(target)) {
    // untyped to untyped: the larger kind
    if (types_.is_numeric(x.type) && types_.is_numeric(target)) {
      // The order of the untyped kinds in the enumeration decides which is larger. Callers convert
      // in both directions, so both operands of `'a' + 1` end with the same kind. The result is
      // still untyped, hence record rather than set_type: a later set_type can still give the
      // whole expression its final type.
      if (types_[target].k > types_[x.type].k) x.type = target;
      record(*x.e, x);
    }
    return;
  }
  if (!fits_kind) return;  // the caller reports the mismatch
  // A constant out of range also stays untyped. With a byte b, the 300 in `b + 300` comes back
  // unchanged, the types then differ, and check_fits turns this into an overflow error rather than
  // a type mismatch.
  if (x.m == mode::constant && !constants::representable(types_, *x.value, target)) return;
  x.type = target;
  // The operand and the table must change together: the caller goes on with x, while the code
  // generator reads the types that set_type leaves on the expression and its parts.
  set_type(*x.e, target);
}

// Answers whether x may be assigned to t without changing x or reporting anything; assign_to does
// both. The tests go from the simplest to the most general: the same type, nil, untyped operands,
// and last the rule on underlying types.
bool checker::assignable(const operand& x, type_id t) {
  if (types_.identical(x.type, t)) return true;
  if (x.m == mode::nil) {
    kind k = types_.kind_of(t);
    return k == kind::pointer || k == kind::slice || k == kind::map || k == kind::func || k == kind::interface ||
           k == kind::chan;
  }
  if (types_.is_untyped(x.type)) {
    if (x.m == mode::constant) {
      if (types_.is_untyped(t)) return true;
      // The value must fit as well as the kind: 200 can be assigned to a uint8 but not to an int8,
      // and a string constant to neither.
      return constants::representable(types_, *x.value, t) &&
             ((types_.is_boolean(x.type) && types_.is_boolean(t)) || (types_.is_string(x.type) && types_.is_string(t)) ||
              (types_.is_integer(x.type) && types_.is_integer(t)));
    }
    // an untyped value: a comparison's boolean, or a shift of an untyped constant
    if (types_.is_boolean(x.type)) return types_.is_boolean(t);
    return types_.is_integer(x.type) && types_.is_integer(t);
  }
  // identical underlying types, one of them not a defined type
  auto defined = [this](type_id u) { return types_[u].k == kind::named || types_[u].k <= kind::string_; };
  // The kinds up to string_ are the predeclared basic types, which count as defined types too. So
  // a []int can be assigned to a variable of `type Ints []int`, since []int is not a defined type,
  // but an int cannot be assigned to one of `type N int`, where both are.
  return types_.identical(types_.underlying(x.type), types_.underlying(t)) && (!defined(x.type) || !defined(t));
}

// Reports an untyped integer constant that does not fit t. Callers run it once conversion has left
// two types different and before they report a mismatch, so that the more precise overflow error
// comes first. For operands that are typed, not constant or not integers it does nothing.
void checker::check_fits(const operand& x, type_id t) {
  if (x.m != mode::constant || !types_.is_untyped(x.type) || types_.is_untyped(t)) return;
  if (!types_.is_integer(x.type) || !types_.is_numeric(t)) return;
  if (!constants::representable(types_, *x.value, t)) fail(x.e->loc, describe(x) + " overflows " + types_.to_string(t));
}

// The common path for arguments, elements, keys and fields: checks that x can be assigned to t,
// then gives an untyped x that type in the operand and the table. `context` ends the message and
// names the place, as in "argument to f" or "map index".
void checker::assign_to(operand& x, type_id t, std::string_view context) {
  if (x.m == mode::novalue) fail(x.e->loc, expr_text(*x.e) + " (no value) used as value");
  if (assignable(x, t)) {
    convert_untyped(x, t);
    if (x.m == mode::nil || types_.is_untyped(x.type)) {
      x.type = t;
      record(*x.e, x);
    }
    return;
  }
  std::string target = types_.to_string(t);
  if ((x.m == mode::constant || x.m == mode::value) && types_.is_untyped(x.type)) {
    // When the kind suits an integer t, assignable can only have refused the value itself, so the
    // message adds that it overflows: 300 for a uint8. A string constant for a uint8 gets the same
    // message without that ending.
    bool kind_fits = x.m == mode::constant && ((types_.is_integer(x.type) && types_.is_numeric(t)) ||
                                               (types_.is_boolean(x.type) && types_.is_boolean(t)) ||
                                               (types_.is_string(x.type) && types_.is_string(t)));
    fail(x.e->loc, "cannot use " + describe(x) + " as " + target + " value in " + std::string(context) +
                       (kind_fits ? " (overflows)" : (types_.is_numeric(t) && types_[x.type].k == kind::untyped_float
                                                          ? " (truncated)"
                                                          : "")));
  }
  if (x.m == mode::nil) fail(x.e->loc, "cannot use nil as " + target + " value in " + std::string(context));
  fail(x.e->loc, "cannot use " + describe(x) + " as type " + target + " in " + std::string(context));
}

// Settles an operand that no context has given a type, such as an argument of Println or an index:
// an untyped constant or value takes the default type of its kind. nil has none and passes
// unchanged, so callers that cannot accept it must test for it themselves.
void checker::default_of(operand& x) {
  if (x.m == mode::novalue) fail(x.e->loc, expr_text(*x.e) + " (no value) used as value");
  if (!types_.is_untyped(x.type) || x.m == mode::nil) return;
  type_id t = types_.default_type(x.type);
  // Tested before x.type changes, because the message has to describe the operand as still
  // untyped.
  if (x.m == mode::constant && !constants::representable(types_, *x.value, t))
    fail(x.e->loc, "cannot use " + describe(x) + " as " + types_.to_string(t) + " value in assignment (overflows)");
  x.type = t;
  set_type(*x.e, t);
}

// ---- operands ----

operand checker::value(const Goast::expr& e, type_id hint) { return single(expr(e, hint)); }

// Refuses whatever is not exactly one value: types, built-ins, packages, calls of several results
// or of none. nil passes, as do constants and variables. x.e must be set, since the location and
// the text come from it. The cases have no break because fail and not_yet do not return.
operand checker::single(const operand& x) {
  const Goast::expr& e = *x.e;
  switch (x.m) {
    case mode::type:
      fail(e.loc, expr_text(e) + " (type) is not an expression");
    case mode::builtin:
      // fmt.Println and the others are functions, values in Go
      if (x.obj && x.obj->fn >= builtin::fmt_print) not_yet(e.loc, "function values");
      fail(e.loc, expr_text(e) + " (built-in) must be called");
    case mode::package:
      fail(e.loc, "use of package fmt not in selector");
    case mode::multi:
      fail(e.loc, "multiple-value " + expr_text(e) + " (value of type " + types_.to_string(x.type) +
                      ") in single-value context");
    case mode::novalue:
      fail(e.loc, expr_text(e) + " (no value) used as value");
    default:
      return x;
  }
}

// The single entry for checking an expression: it dispatches on the kind of node, ties the
// resulting operand to e and records it. The hint is the type the context expects. It is passed
// down through parentheses and operators and matters in the end to composite literals written
// without a type; it does not convert the result, which is the work of assign_to.
operand checker::expr(const Goast::expr& e, type_id hint) {
  guard_.check();
  operand x = std::visit(
      overloaded{
          [&](const Eident& i) { return ident_expr(e, i); },
          [&](const Eint& i) {
            // The limit concerns the literal alone: 9223372036854775807 is accepted and
            // 9223372036854775808 is not, while a larger constant can still be computed, as with
            // `1 << 100`.
            if (i.big || i.value >= (uint64_t(1) << 63)) not_yet(e.loc, "integer constants of 64 bits and more");
            return operand{mode::constant, Gotypes::untyped_int, new_constant(int_constant(__int128(i.value)))};
          },
          [&](const Efloat&) -> operand { not_yet(e.loc, "floating-point numbers"); },
          [&](const Eimag&) -> operand { not_yet(e.loc, "complex numbers"); },
          [&](const Erune& r) {
            return operand{mode::constant, Gotypes::untyped_rune, new_constant(int_constant(r.value))};
          },
          [&](const Estring& s) {
            constant c;
            c.k = constant::kind::string;
            c.s = std::string(s.value);
            return operand{mode::constant, Gotypes::untyped_string, new_constant(std::move(c))};
          },
          [&](const Eparen& p) { return expr(*p.x, hint); },
          [&](const Eunary& u) { return unary_expr(e, u, hint); },
          [&](const Ebinary& b) { return binary_expr(e, b, hint); },
          [&](const Ecall& c) { return call_expr(e, c); },
          [&](const Eselector& s) { return selector_expr(e, s); },
          [&](const Eindex& i) { return index_expr(e, i); },
          [&](const Eslice& s) { return slice_expr(e, s); },
          [&](const Etype_assert&) -> operand { not_yet(e.loc, "type assertions"); },
          [&](const Ecomposite& c) { return composite(e, c, hint); },
          [&](const Efunc_lit&) -> operand { not_yet(e.loc, "function literals"); },
          [&](const Etype& t) { return operand{mode::type, type_of(*t.type)}; },
      },
      e.desc);
  // For a parenthesised expression the operand of the inner one comes back and is tied here to the
  // outer one. Both get an entry in the table, messages show the parentheses, and a later set_type
  // starts at the outer node and descends.
  x.e = &e;
  record(e, x);
  return x;
}

// Resolves a name and turns the object it denotes into an operand. The blank name is refused
// first, as it can be assigned to but has no value to read.
operand checker::ident_expr(const Goast::expr& e, const Eident& i) {
  if (i.id.name == "_") fail(e.loc, "cannot use _ as value");
  object* o = lookup(i.id.name);
  if (!o) fail(e.loc, "undefined: " + std::string(i.id.name));
  // the object goes to the expression's information (operand.obj), not to
  // defs: the table of every identifier used took a tenth of the checking
  switch (o->k) {
    case object_kind::var:
      // Any variable reaching this case counts as used, whatever is then done with the operand.
      o->used = true;
      return operand{mode::variable, o->type, nullptr, o};
    case object_kind::const_:
      // A location starting at -1 is the default of an object that no source declares, so this is
      // the predeclared iota; a constant of the program that happens to be called iota takes the
      // ordinary path below. A negative iota_ means that no constant declaration is being checked.
      if (o->name == "iota" && o->decl.loc_start == -1) {
        if (iota_ < 0) fail(e.loc, "cannot use iota outside constant declaration");
        return operand{mode::constant, Gotypes::untyped_int, new_constant(int_constant(iota_)), o};
      }
      return operand{mode::constant, o->type, o->value, o};
    case object_kind::type:
      return operand{mode::type, o->type, nullptr, o};
    case object_kind::func:
      return operand{mode::value, o->type, nullptr, o};
    case object_kind::builtin:
      // A start of -2 marks the built-ins that are known by name but refused as not supported.
      if (o->decl.loc_start == -2) not_yet(e.loc, std::string(i.id.name));
      return operand{mode::builtin, Gotypes::invalid_type, nullptr, o};
    case object_kind::package:
      fmt_used_ = true;
      return operand{mode::package, Gotypes::invalid_type, nullptr, o};
    case object_kind::nil:
      return operand{mode::nil, Gotypes::untyped_nil, nullptr, o};
  }
  return operand{};
}

// ---- operators ----

operand checker::unary_expr(const Goast::expr& e, const Eunary& u, type_id hint) {
  // Handles the address and dereference operators first, since these work on variables and types
  // and not just on values; the remaining operators share the path below, where constants are
  // computed.
  if (u.op == unary_op::recv) not_yet(e.loc, "channels");
  if (u.op == unary_op::addr) {
    // Parentheses are looked through so that `&(T{...})` is treated like `&T{...}`. A composite
    // literal is not a variable, yet its address may be taken, so it must be recognised before the
    // test for a variable.
    const Goast::expr* inner = u.x;
    while (const auto* p = std::get_if<Eparen>(&inner->desc)) inner = p->x;
    if (std::holds_alternative<Ecomposite>(inner->desc)) {
      type_id elem_hint = Gotypes::invalid_type;
      // The context expects a pointer, but the literal under the & needs the type pointed to: a
      // hint of *T becomes T.
      if (hint && types_.kind_of(hint) == kind::pointer) elem_hint = types_[types_.underlying(hint)].elem;
      operand x = value(*u.x, elem_hint);
      return operand{mode::value, types_.pointer_to(x.type)};
    }
    operand x = expr(*u.x);
    // Same refusal as the next one, with Go's special wording for map elements. It has to follow
    // the call of expr above, because is_map_index reads the type recorded for the map.
    if (x.m != mode::variable && is_map_index(*inner))
      fail(u.x->loc, "invalid operation: cannot take address of " + expr_text(*u.x) + " (map index expression of type " +
                         types_.to_string(x.type) + ")");
    if (x.m != mode::variable)
      fail(u.x->loc, "invalid operation: cannot take address of " + describe(x));
    // The pointer may outlive the function's frame, so the variable it leads to is marked to live
    // on the heap.
    mark_escaping(*inner);
    return operand{mode::value, types_.pointer_to(x.type)};
  }
  if (u.op == unary_op::deref) {
    operand x = expr(*u.x);
    // A star before a type makes a pointer type. This is how `(*T)(x)` reaches call_expr as a
    // conversion and `new(*T)` finds a type.
    if (x.m == mode::type) return operand{mode::type, types_.pointer_to(x.type)};
    // nil has to be caught here, because single lets it through.
    if (x.m == mode::nil) fail(e.loc, "invalid operation: cannot indirect nil");
    x = single(x);
    if (types_.kind_of(x.type) != kind::pointer) fail(u.x->loc, "invalid operation: cannot indirect " + describe(x));
    // What a pointer points to is addressable even if the pointer itself is just a value, as in
    // `*f() = 1`.
    return operand{mode::variable, types_[types_.underlying(x.type)].elem};
  }
  operand x = value(*u.x, hint);
  bool ok = u.op == unary_op::not_ ? types_.is_boolean(x.type)
            : u.op == unary_op::complement ? types_.is_integer(x.type)
                                           : types_.is_numeric(x.type);
  if (!ok)
    fail(e.loc, std::string("invalid operation: operator ") + unary_text(u.op) + " not defined on " + describe(x));
  if (x.m == mode::constant) {
    // A copy is changed, not the value itself, which may belong to a named constant used
    // elsewhere.
    constant c = *x.value;
    switch (u.op) {
      case unary_op::not_: c.b = !c.b; break;
      case unary_op::neg: c.i = -c.i; break;
      case unary_op::complement:
        // For an unsigned type the bits are flipped within its width: ^uint8(5) is 5 xor 255,
        // which is 250. A plain complement would give -6, which no unsigned type can hold; that is
        // the right answer for signed and untyped constants.
        if (types_.is_unsigned(x.type)) {
          __int128 mask = (__int128(1) << types_.bits(x.type)) - 1;
          c.i = c.i ^ mask;
        } else {
          c.i = ~c.i;
        }
        break;
      default: break;
    }
    operand r{mode::constant, x.type, new_constant(c)};
    r.e = &e;
    // The result of a typed constant must fit its type again: with a constant c of type int8 and
    // value -128, -c is 128 and is refused. Untyped constants have no such range.
    if (!types_.is_untyped(x.type) && !constants::representable(types_, c, x.type))
      fail(e.loc, "constant " + constants::to_string(c) + " overflows " + types_.to_string(x.type));
    return r;
  }
  return operand{mode::value, x.type};
}

// The variable whose address e's is (a field's, an array element's) lives on the heap.
void checker::mark_escaping(const Goast::expr& e) {
  // Walks from the operand of & down to the variable that contains it, through fields, parentheses
  // and array elements. For `&a.b[2].c`, with a a structure and b an array, it reaches a and marks
  // it. The parts must have been checked before, since their types and selections are read from
  // the table.
  const Goast::expr* root = &e;
  for (;;) {
    if (const auto* s = std::get_if<Eselector>(&root->desc)) {
      const expr_info& si = out_->of(*root);
      if (si.sel && si.sel->derefs > 0) break;  // a field through a pointer: already on the heap
      root = s->x;
    } else if (const auto* p = std::get_if<Eparen>(&root->desc)) {
      root = p->x;
    } else if (const auto* i = std::get_if<Eindex>(&root->desc); i && types_.kind_of(out_->of(*i->x).type) == kind::array) {
      root = i->x;  // an element of an array variable
    } else {
      // Anything else ends the walk, for instance an element of a slice: it does not lie in the
      // slice's variable, so that variable is not marked.
      break;
    }
  }
  if (std::holds_alternative<Eident>(root->desc)) {
    const expr_info& ri = out_->of(*root);
    // The table hands objects out as const to its readers, but this mark belongs to the checker,
    // which owns the objects and sets it while checking.
    if (ri.obj && ri.obj->k == object_kind::var) const_cast<object*>(ri.obj)->escapes = true;
  }
}

// The value of a constant operation, checked against its type.
operand checker::constant_op(const Goast::expr& e, binary_op op, const operand& x, const operand& y, type_id t) {
  // Both values must be present. The kind of the first chooses the branch, so the callers must
  // have brought both operands to one type before, except for a shift, whose count is an integer
  // of its own type.
  const constant& a = *x.value;
  const constant& b = *y.value;
  constant c;
  if (a.k == constant::kind::string) {
    if (op == binary_op::add) {
      c.k = constant::kind::string;
      c.s = a.s + b.s;
      return operand{mode::constant, t, new_constant(std::move(c))};
    }
    c.k = constant::kind::boolean;
    // One comparison of the bytes serves the six operators; the default case is >=, the only one
    // left at this point.
    int cmp = a.s.compare(b.s);
    switch (op) {
      case binary_op::eq: c.b = cmp == 0; break;
      case binary_op::ne: c.b = cmp != 0; break;
      case binary_op::lt: c.b = cmp < 0; break;
      case binary_op::le: c.b = cmp <= 0; break;
      case binary_op::gt: c.b = cmp > 0; break;
      default: c.b = cmp >= 0; break;
    }
    // A comparison gives an untyped boolean whatever the type of its operands, so that its result
    // can still be assigned to a defined boolean type.
    return operand{mode::constant, Gotypes::untyped_bool, new_constant(std::move(c))};
  }
  if (a.k == constant::kind::boolean) {
    c.k = constant::kind::boolean;
    switch (op) {
      case binary_op::land: c.b = a.b && b.b; break;
      case binary_op::lor: c.b = a.b || b.b; break;
      case binary_op::eq: c.b = a.b == b.b; break;
      default: c.b = a.b != b.b; break;
    }
    // && and || keep the type of their operands, which may be a defined boolean type, while == and
    // != give an untyped boolean.
    return operand{mode::constant, is_comparison(op) ? Gotypes::untyped_bool : t, new_constant(c)};
  }
  if (is_comparison(op)) {
    c.k = constant::kind::boolean;
    switch (op) {
      case binary_op::eq: c.b = a.i == b.i; break;
      case binary_op::ne: c.b = a.i != b.i; break;
      case binary_op::lt: c.b = a.i < b.i; break;
      case binary_op::le: c.b = a.i <= b.i; break;
      case binary_op::gt: c.b = a.i > b.i; break;
      default: c.b = a.i >= b.i; break;
    }
    return operand{mode::constant, Gotypes::untyped_bool, new_constant(c)};
  }
  c.k = constant::kind::integer;
  __int128 p = a.i, q = b.i;
  auto too_big = [&](__int128 v) { return v > untyped_limit || v < -untyped_limit; };
  // Go's constants hold 512 bits, kivc's 126: a value between is refused as
  // not supported; only a shift can pass 512 bits from operands of 126
  const char* wide = "integer constants of more than 126 bits";
  switch (op) {
    case binary_op::add: c.i = p + q; break;
    case binary_op::sub: c.i = p - q; break;
    case binary_op::mul:
      // The product is tested by a division before it is computed, because overflowing a signed
      // integer is undefined. With p = 2^100 and q = 2^30, the limit divided by q is 2^96, less
      // than p, so the product is refused. The test for zero avoids dividing by it.
      if (p != 0 && q != 0 && (too_big(p) || too_big(q) || (p > 0 ? p : -p) > untyped_limit / (q > 0 ? q : -q)))
        not_yet(e.loc, wide);
      c.i = p * q;
      break;
    case binary_op::div:
    case binary_op::rem:
      if (q == 0) fail(y.e->loc, "invalid operation: division by zero");
      // C++ and Go both truncate toward zero, so no correction is needed: -7 / 2 is -3 and -7 % 2
      // is -1.
      c.i = op == binary_op::div ? p / q : p % q;
      break;
    case binary_op::and_: c.i = p & q; break;
    case binary_op::or_: c.i = p | q; break;
    case binary_op::xor_: c.i = p ^ q; break;
    case binary_op::and_not: c.i = p & ~q; break;
    case binary_op::shl:
      // Zero stays zero whatever the count, so it skips the limits. Otherwise the length of p in
      // bits plus the count tells how long the result would be: `1 << 600` needs 601 bits and is
      // an overflow, while `1 << 200` needs 201, which Go accepts and this checker reports as not
      // supported.
      if (p != 0) {
        int bits = 0;
        for (unsigned __int128 m = p < 0 ? -(unsigned __int128)p : (unsigned __int128)p; m; m >>= 1) bits++;
        if (bits + q > 512) {
          const auto* bin = std::get_if<Ebinary>(&e.desc);
          fail(bin ? bin->op_loc : e.loc, "constant shift overflow");  // at the operator, as Go
        }
        if (q >= 126 || too_big(p << q)) not_yet(e.loc, wide);
      }
      c.i = p == 0 ? 0 : p << q;
      break;
    // Shifting a 128-bit integer by its width or more is undefined, so a large count is answered
    // directly: 0, or -1 for a negative number, as its sign fills all the bits.
    case binary_op::shr: c.i = q >= 127 ? (p < 0 ? -1 : 0) : p >> q; break;
    default: break;
  }
  if (too_big(c.i)) not_yet(e.loc, wide);
  operand r{mode::constant, t, new_constant(c)};
  r.e = &e;
  // An operation on typed constants must stay within their type: with a constant c of type uint8
  // and value 200, `c + 100` gives 300 and is an error, although no code would ever compute it.
  if (!types_.is_untyped(t) && !constants::representable(types_, c, t))
    fail(e.loc, "constant " + constants::to_string(c) + " overflows " + types_.to_string(t));
  return r;
}

// Checks a shift, whose two sides do not need a common type: the count can be any integer, and the
// result has the type of the left operand. The count is examined first, then the left operand.
operand checker::shift_expr(const Goast::expr& e, const Ebinary& b, operand& x, operand& y) {
  if (!types_.is_integer(y.type)) fail(y.e->loc, "invalid operation: shift count " + describe(y) + " must be integer");
  if (y.m == mode::constant && y.value->i < 0) fail(y.e->loc, "invalid operation: negative shift count " + describe(y));
  if (y.m == mode::constant && types_.is_untyped(y.type) && !constants::representable(types_, *y.value, Gotypes::uint_type))
    fail(y.e->loc, describe(y) + " overflows uint");
  // Go's bound for the count of a constant shift
  if (x.m == mode::constant && y.m == mode::constant && y.value->i > 1074)
    fail(y.e->loc, "invalid operation: invalid shift count " + describe(y));
  if (types_.is_untyped(y.type)) {
    // An untyped constant count becomes a uint, which was tested above to hold it. An untyped
    // count that is not constant, such as the inner shift of `1 << (1 << n)`, takes its default
    // type.
    if (y.m == mode::constant)
      y.type = Gotypes::uint_type, set_type(*y.e, Gotypes::uint_type);
    else
      default_of(y);
  }
  if (!types_.is_integer(x.type)) {
    fail(e.loc, "invalid operation: shifted operand " + describe(x) + " must be integer");
  }
  if (x.m == mode::constant && y.m == mode::constant) {
    operand r = constant_op(e, b.op, x, y, x.type);
    return r;
  }
  // a non-constant shift of an untyped constant: the constant takes the
  // type the context gives (set later by set_type), int by default
  return operand{mode::value, x.type};
}

// Checks a comparison in stages: nil, bringing untyped operands to the other's type, requiring
// identical types, then asking whether that type supports the operator. The result is an untyped
// boolean, and it is a constant when both operands are.
operand checker::comparison(const Goast::expr& e, const Ebinary& b, operand& x, operand& y) {
  // nil against a pointer
  if (x.m == mode::nil || y.m == mode::nil) {
    // `other` is the side that gives nil its type. nil must be assignable to it, so comparing an
    // int with nil is reported as a mismatch.
    operand& other = x.m == mode::nil ? y : x;
    if (x.m == mode::nil && y.m == mode::nil)
      fail(e.loc, std::string("invalid operation: ") + expr_text(e) + " (operator " + op_text(b.op) +
                      " not defined on nil)");
    if (!assignable(x.m == mode::nil ? x : y, other.type))
      fail(e.loc, "invalid operation: " + expr_text(e) + " (mismatched types " + types_.to_string(other.type) +
                      " and untyped nil)");
    operand& n = x.m == mode::nil ? x : y;
    // nil is recorded with the type of the other operand, so that the code generator knows whether
    // it faces a nil pointer, slice or map.
    n.type = other.type;
    record(*n.e, n);
    return operand{mode::value, Gotypes::untyped_bool};
  }
  if (types_.is_untyped(x.type) && !types_.is_untyped(y.type)) convert_untyped(x, y.type);
  if (types_.is_untyped(y.type) && !types_.is_untyped(x.type)) convert_untyped(y, x.type);
  // Two untyped operands meet at the larger kind: the second call sees the type that the first may
  // have changed, so `'a' == 97` ends with one kind on both sides.
  if (types_.is_untyped(x.type) && types_.is_untyped(y.type)) {
    convert_untyped(x, y.type);
    convert_untyped(y, x.type);
  }
  // Types that still differ may come from a constant out of range, as in `b == 300` with b a byte.
  // That is reported first; the plain mismatch below is what remains.
  if (!types_.identical(x.type, y.type)) {
    check_fits(x, y.type);
    check_fits(y, x.type);
  }
  if (!types_.identical(x.type, y.type))
    fail(y.e->loc, "invalid operation: " + expr_text(e) + " (mismatched types " + types_.to_string(x.type) + " and " +
                       types_.to_string(y.type) + ")");
  bool ordering = b.op != binary_op::eq && b.op != binary_op::ne;
  // For == and != the kinds with a rule of their own get their own message. Slices and maps
  // arriving here are compared with something other than nil, since that case has returned above.
  if (!ordering && !types_.comparable(x.type)) {
    kind k = types_.kind_of(x.type);
    if (k == kind::slice || k == kind::map)
      fail(x.e->loc, std::string("invalid operation: ") + expr_text(e) + (k == kind::slice ? " (slice" : " (map") +
                         " can only be compared to nil)");
    if (k == kind::array)
      fail(x.e->loc, std::string("invalid operation: ") + expr_text(e) + " (" + types_.to_string(x.type) +
                         " cannot be compared)");
    if (k == kind::struct_) {
      // the first field that cannot be compared, looking inside structures
      type_id bad = x.type;
      // Goes down one structure at a time, taking the first field that cannot be compared, until
      // it reaches a type that is not a structure. For a structure holding another one with a
      // []int field, the message names []int.
      while (types_.kind_of(bad) == kind::struct_)
        for (const auto& fl : types_[types_.underlying(bad)].fields)
          if (!types_.comparable(fl.type)) {
            bad = fl.type;
            break;
          }
      fail(x.e->loc, std::string("invalid operation: ") + expr_text(e) + " (struct containing " + types_.to_string(bad) +
                         " cannot be compared)");
    }
  }
  if (ordering && types_.kind_of(x.type) == kind::array)
    fail(x.e->loc, std::string("invalid operation: ") + expr_text(e) + " (operator " + op_text(b.op) + " not defined on array)");
  if (ordering && (types_.kind_of(x.type) == kind::slice || types_.kind_of(x.type) == kind::map))
    fail(x.e->loc, std::string("invalid operation: ") + expr_text(e) + " (operator " + op_text(b.op) + " not defined on " +
                       (types_.kind_of(x.type) == kind::slice ? "slice)" : "map)"));
  // What remains has no special wording: ordering booleans, pointers or structures, or testing two
  // functions for equality.
  if (ordering ? !types_.ordered(x.type) : !types_.comparable(x.type)) {
    kind k = types_.kind_of(x.type);
    std::string what = k == kind::struct_ ? "struct" : k == kind::pointer ? "pointer" : k == kind::func ? "func"
                       : k == kind::bool_ || k == kind::untyped_bool ? "bool" : types_.to_string(x.type);
    fail(e.loc, std::string("invalid operation: ") + expr_text(e) + " (operator " + op_text(b.op) + " not defined on " +
                    (x.e ? expr_text(*x.e) : "") + " (variable of type " + types_.to_string(x.type) + "))");
    (void)what;
  }
  if (x.m == mode::constant && y.m == mode::constant) return constant_op(e, b.op, x, y, Gotypes::untyped_bool);
  // the operands keep their types: an untyped one gets its default
  default_of(x);
  // Both operands may still be untyped without being both constant, as in `1 << n == 2`; no
  // context will type them later, because set_type does not go below a comparison.
  default_of(y);
  return operand{mode::value, Gotypes::untyped_bool};
}

operand checker::binary_expr(const Goast::expr& e, const Ebinary& b, type_id hint) {
  // The type the context expects is that of the result. It says nothing of the operands of a
  // comparison, whose result is a boolean, nor of the count of a shift, so these are checked
  // without it.
  operand x = value(*b.x, is_comparison(b.op) ? Gotypes::invalid_type : hint);
  operand y = value(*b.y, is_comparison(b.op) || b.op == binary_op::shl || b.op == binary_op::shr
                              ? Gotypes::invalid_type
                              : hint);
  // Shifts and comparisons leave here, before the conversions below: a shift must not force both
  // sides to one type, and comparison needs its own treatment of nil.
  if (b.op == binary_op::shl || b.op == binary_op::shr) return shift_expr(e, b, x, y);
  if (is_comparison(b.op)) return comparison(e, b, x, y);
  if (x.m == mode::nil || y.m == mode::nil)
    fail(e.loc, std::string("invalid operation: operator ") + op_text(b.op) + " not defined on nil");
  // an untyped operand takes the other's type
  if (types_.is_untyped(x.type) && !types_.is_untyped(y.type)) convert_untyped(x, y.type);
  if (types_.is_untyped(y.type) && !types_.is_untyped(x.type)) convert_untyped(y, x.type);
  // When both are untyped they stay so, at the larger of the two kinds. `1 + 2` therefore remains
  // an untyped constant that its context can still type.
  if (types_.is_untyped(x.type) && types_.is_untyped(y.type)) {
    convert_untyped(x, y.type);
    convert_untyped(y, x.type);
  }
  // check_fits goes first, so that `b + 300` with b a byte is reported as an overflow, and the
  // mismatch covers what is left.
  if (!types_.identical(x.type, y.type)) {
    check_fits(x, y.type);
    check_fits(y, x.type);
    fail(e.loc, "invalid operation: " + expr_text(e) + " (mismatched types " + types_.to_string(x.type) + " and " +
                    types_.to_string(y.type) + ")");
  }
  // From here on both operands have this type; the switch decides whether the operator is defined
  // on it.
  type_id t = x.type;
  bool ok;
  switch (b.op) {
    case binary_op::land:
    case binary_op::lor:
      ok = types_.is_boolean(t);
      break;
    case binary_op::add:
      ok = types_.is_numeric(t) || types_.is_string(t);
      break;
    case binary_op::sub:
    case binary_op::mul:
    case binary_op::div:
      ok = types_.is_numeric(t);
      break;
    default:  // % & | ^ &^
      ok = types_.is_integer(t);
      break;
  }
  if (!ok)
    fail(e.loc, std::string("invalid operation: operator ") + op_text(b.op) + " not defined on " + describe(x));
  // Dividing by a constant zero is an error even if the dividend is not constant, as in `x / 0`.
  // constant_op has its own test but runs just when both sides are constants.
  if ((b.op == binary_op::div || b.op == binary_op::rem) && y.m == mode::constant && y.value->i == 0 &&
      y.value->k == constant::kind::integer)
    fail(y.e->loc, "invalid operation: division by zero");
  if (x.m == mode::constant && y.m == mode::constant) return constant_op(e, b.op, x, y, t);
  return operand{mode::value, t};
}

// ---- calls ----

void checker::call_args(const Ecall& c, type_id sig, std::string_view callee, const location& loc) {
  // Matches the arguments of a call to the parameters of signature `sig`. The operands are
  // collected first, then counted, and assigned to their parameters last, so a wrong number of
  // arguments is reported before a wrong type. `callee` is the text used in the messages, `loc`
  // the whole call.
  const Gotypes::type_data& f = types_[types_.underlying(sig)];
  std::vector<operand> args;
  bool from_call = false;
  // A single argument may be a call of several results, f(g()), that fills several parameters. It
  // is checked with expr, since value would refuse such an operand.
  if (c.args.size() == 1) {
    operand x = expr(*c.args[0], f.params.empty() ? Gotypes::invalid_type : f.params[0]);
    if (x.m == mode::multi) {
      from_call = true;
      for (type_id t : types_[x.type].results) {
        // One operand is made for each result, and they share the expression of the call. The type
        // of one result must therefore not be recorded on that expression.
        operand r{mode::value, t};
        r.e = c.args[0];
        args.push_back(r);
      }
    } else {
      args.push_back(single(x));
    }
  } else {
    for (size_t k = 0; k < c.args.size(); k++)
      args.push_back(value(*c.args[k], k < f.params.size() ? f.params[k] : Gotypes::invalid_type));
  }
  bool spread = c.ellipsis;  // f(a, xs...): xs is the variadic parameter's slice
  if (spread && !f.variadic) fail(c.fun->loc, "cannot use ... in call to non-variadic " + std::string(callee));
  if (spread && from_call) not_yet(loc, "a call of several results spread with ...");
  // The number of parameters matched one to one. For f(a int, xs ...string) it is 1 in `f(1, "x",
  // "y")`, where the strings are elements of xs, and 2 in `f(1, s...)`, where s is given to xs as
  // a whole.
  size_t fixed = f.variadic && !spread ? f.params.size() - 1 : f.params.size();
  if (spread && args.size() != fixed) {
    // The text of a signature starts with "func", dropped here; what follows the parameters is cut
    // too, so `func(int) string` is shown as `(int)`.
    std::string want = types_.to_string(sig).substr(4);
    if (auto sp = want.find(") "); sp != std::string::npos) want = want.substr(0, sp + 1);
    std::string have = "(";
    for (size_t k = 0; k < args.size(); k++) have += (k ? ", " : "") + types_.to_string(args[k].type);
    have += ")";
    fail(args.size() < fixed ? Kivast::location{c.fun->loc.loc_end + 1, loc.loc_end} : c.args[fixed]->loc,
         std::string(args.size() < fixed ? "not enough" : "too many") + " arguments in call to " + std::string(callee) +
             "\n\thave " + have + "\n\twant " + want);
  }
  if (spread) {
    // With a spread call the last argument is checked against the slice type of the variadic
    // parameter itself, not against its element type.
    for (size_t k = 0; k < args.size(); k++) assign_to(args[k], f.params[k], "argument to " + std::string(callee));
    return;
  }
  // Without a spread, the variadic part may be empty: f(a int, xs ...string) accepts one argument
  // or more.
  bool count_ok = f.variadic ? args.size() >= fixed : args.size() == fixed;
  if (!count_ok) {
    auto have = [&]() {
      std::string s = "(";
      for (size_t k = 0; k < args.size(); k++) {
        if (k) s += ", ";
        // Untyped numeric constants are listed as "number" in the message, as Go does, since they
        // have not been given a type yet.
        s += types_.is_untyped(args[k].type) && args[k].m == mode::constant && types_.is_numeric(args[k].type)
                 ? "number"
                 : types_.to_string(args[k].type);
      }
      return s + ")";
    };
    std::string want = types_.to_string(sig);
    want = want.substr(4);  // func(...) results -> (...) results
    if (auto sp = want.find(") "); sp != std::string::npos) want = want.substr(0, sp + 1);
    fail(args.size() < fixed ? Kivast::location{c.fun->loc.loc_end + 1 + (c.args.empty() ? 0 : 0), loc.loc_end} : c.args[fixed + (f.variadic ? 0 : 0)]->loc,
         std::string(args.size() < fixed ? "not enough" : "too many") + " arguments in call to " + std::string(callee) +
             "\n\thave " + have() + "\n\twant " + want);
  }
  for (size_t k = 0; k < args.size(); k++) {
    // Arguments past the fixed ones are compared with the element type of the last parameter,
    // which is a slice.
    type_id want = k < fixed ? f.params[k] : types_[f.params.back()].elem;
    // Results of a call already have the types of its signature, so nothing is left to convert:
    // assignability is enough, and the error points at the call itself.
    if (from_call) {
      if (!assignable(args[k], want))
        fail(c.args[0]->loc, "cannot use " + expr_text(*c.args[0]) + " (value of type " + types_.to_string(args[k].type) +
                                 ") as type " + types_.to_string(want) + " in argument to " + std::string(callee));
      continue;
    }
    assign_to(args[k], want, "argument to " + std::string(callee));
  }
}

operand checker::call_expr(const Goast::expr& e, const Ecall& c) {
  // The callee is checked with expr and not value, because a type or a built-in is allowed here:
  // `T(x)` is a conversion and `len(x)` has rules of its own. The rest must have a function type.
  operand f = expr(*c.fun);
  if (f.m == mode::type) return conversion(e, f.type, c);
  if (f.m == mode::builtin) return builtin_call(e, c, f.obj->fn);
  if (f.m == mode::nil) fail(e.loc, "invalid operation: cannot call non-function nil");
  if (types_.kind_of(f.type) != kind::func)
    fail(e.loc, "invalid operation: cannot call non-function " + describe(f));
  call_args(c, f.type, expr_text(*c.fun), e.loc);
  const auto& results = types_[types_.underlying(f.type)].results;
  // The number of results decides how the call can be used: none gives novalue, which single
  // refuses, one gives a plain value, and several give a tuple that can be spread over parameters.
  if (results.empty()) return operand{mode::novalue, Gotypes::invalid_type};
  if (results.size() == 1) return operand{mode::value, results[0]};
  return operand{mode::multi, types_.tuple(results)};
}

// []byte or []rune (of any named byte or rune type): what converts to and from a string.
bool checker::bytes_or_runes(type_id t) {
  if (types_.kind_of(t) != kind::slice) return false;
  kind k = types_.kind_of(types_[types_.underlying(t)].elem);
  return k == kind::uint8 || k == kind::int32;
}

// Checks T(x). A constant converted to an integer, string or boolean type stays a constant and is
// checked for range; anything else gives a value, if the two types allow the conversion. So
// `[]byte("abc")` passes the constant part and is accepted near the end as a string to bytes.
operand checker::conversion(const Goast::expr& e, type_id t, const Ecall& c) {
  if (c.args.size() != 1)
    fail(e.loc, std::string(c.args.empty() ? "missing argument" : "too many arguments") + " in conversion to " +
                    types_.to_string(t));
  operand x = value(*c.args[0]);
  // Set before expr() records the result, which leaves the mark in place. calls_in relies on it to
  // tell a conversion from a real call.
  out_->exprs[&e].conversion = true;
  std::string original = describe(x);  // before an untyped constant gets its default type
  bool ok = false;
  if (x.m == mode::constant) {
    if (types_.is_string(t) && types_.is_integer(x.type)) {
      // string(rune): its UTF-8 bytes (U+FFFD when not a code point)
      __int128 r = x.value->i;
      // Negative numbers, values above 0x10FFFF and surrogates are not characters, so they become
      // the replacement character and not an error.
      uint32_t cp = (r < 0 || r > 0x10FFFF || (r >= 0xD800 && r <= 0xDFFF)) ? 0xFFFD : uint32_t(r);
      constant s;
      s.k = constant::kind::string;
      // The length of the encoding grows with the code point. For 0xE9 the two-byte form applies:
      // 0xC0 | 3 is 0xC3 and 0x80 | 0x29 is 0xA9.
      if (cp < 0x80) {
        s.s += char(cp);
      } else if (cp < 0x800) {
        s.s += char(0xC0 | (cp >> 6));
        s.s += char(0x80 | (cp & 0x3F));
      } else if (cp < 0x10000) {
        s.s += char(0xE0 | (cp >> 12));
        s.s += char(0x80 | ((cp >> 6) & 0x3F));
        s.s += char(0x80 | (cp & 0x3F));
      } else {
        s.s += char(0xF0 | (cp >> 18));
        s.s += char(0x80 | ((cp >> 12) & 0x3F));
        s.s += char(0x80 | ((cp >> 6) & 0x3F));
        s.s += char(0x80 | (cp & 0x3F));
      }
      if (!types_.is_untyped(x.type)) default_of(x);
      else set_type(*x.e, types_.default_type(x.type));
      return operand{mode::constant, t, new_constant(std::move(s))};
    }
    if (types_.is_integer(t) && types_.is_integer(x.type)) {
      // A constant must be representable in the target: `uint8(300)` is an error, whereas
      // converting a variable that holds 300 is accepted by the integer rule further down.
      if (!constants::representable(types_, *x.value, t))
        fail(x.e->loc, "cannot convert " + describe(x) + " to type " + types_.to_string(t) + " (overflows)" );
      if (types_.is_untyped(x.type)) set_type(*x.e, t);
      // The value is unchanged by the conversion, so the result shares it and differs only in
      // type.
      return operand{mode::constant, t, x.value};
    }
    if ((types_.is_boolean(t) && types_.is_boolean(x.type)) || (types_.is_string(t) && types_.is_string(x.type))) {
      if (types_.is_untyped(x.type)) set_type(*x.e, t);
      return operand{mode::constant, t, x.value};
    }
  }
  if (types_.is_untyped(x.type)) {
    // nil converts to the types it can be assigned to, such as `(*T)(nil)`, and the result is a
    // value of that type, no longer nil. For other types it falls through to the error below.
    if (x.m == mode::nil) {
      if (assignable(x, t)) {
        convert_untyped(x, t);
        return operand{mode::value, t};
      }
    } else {
      default_of(x);
    }
  }
  // The remaining rules look at the underlying types, so defined types convert like the types they
  // are made from. Two pointers convert when the types they point to have the same underlying
  // type.
  type_id ux = types_.underlying(x.type), ut = types_.underlying(t);
  if (types_.identical(ux, ut)) ok = true;
  else if (types_.is_integer(ux) && types_.is_integer(ut)) ok = true;
  else if (types_.is_integer(ux) && types_.is_string(ut)) ok = true;
  else if (types_.is_string(ux) && bytes_or_runes(ut)) ok = true;   // []byte(s), []rune(s)
  else if (bytes_or_runes(ux) && types_.is_string(ut)) ok = true;   // string(b), string(r)
  else if (types_[ux].k == kind::pointer && types_[ut].k == kind::pointer &&
           types_.identical(types_.underlying(types_[ux].elem), types_.underlying(types_[ut].elem)))
    ok = true;
  // Uses the description taken at the start: by now an untyped operand has its default type and
  // would be described differently.
  if (!ok) fail(x.e->loc, "cannot convert " + original + " to type " + types_.to_string(t));
  return operand{mode::value, t};
}

// Each built-in checks its own arguments, as many take types or arguments of several kinds that no
// signature could express. The operand returned is a constant for some uses of len and cap, and
// novalue for those used as statements.
operand checker::builtin_call(const Goast::expr& e, const Ecall& c, builtin b) {
  // Requires exactly n arguments. Missing ones are reported on the whole call, extra ones at the
  // first argument too many.
  auto want_args = [&](size_t n, const char* name) {
    if (c.args.size() < n)
      fail(e.loc, std::string("not enough arguments for ") + expr_text(e) + " (expected " + std::to_string(n) +
                      ", found " + std::to_string(c.args.size()) + ")");
    if (c.args.size() > n)
      fail(c.args[n]->loc, std::string("too many arguments for ") + expr_text(e) + " (expected " + std::to_string(n) +
                               ", found " + std::to_string(c.args.size()) + ")");
    (void)name;
  };
  switch (b) {
    case builtin::len: {
      want_args(1, "len");
      operand x = value(*c.args[0]);
      if ((types_.kind_of(x.type) == kind::slice || types_.kind_of(x.type) == kind::map) && x.m != mode::nil)
        return operand{mode::value, Gotypes::int_type};
      // The length of an array is part of its type, so len is a constant, also through a pointer.
      // If the argument contains a call, that call must still run: `len(a)` for an array of 3 is
      // the constant 3, `len(f())` is an ordinary value.
      if (type_id a = array_behind(x.type)) {
        if (calls_in(*c.args[0])) return operand{mode::value, Gotypes::int_type};
        return operand{mode::constant, Gotypes::int_type, new_constant(int_constant(__int128(types_[types_.underlying(a)].length)))};
      }
      if (!types_.is_string(x.type)) {
        kind k = types_.kind_of(x.type);
        if (k == kind::chan) not_yet(e.loc, "len of this type");
        fail(c.args[0]->loc, "invalid argument: " + describe(x) + " for len");
      }
      if (x.m == mode::constant) {
        // The length of a constant string is counted in bytes, not characters: "é" in UTF-8 gives
        // 2.
        return operand{mode::constant, Gotypes::int_type, new_constant(int_constant(__int128(x.value->s.size())))};
      }
      return operand{mode::value, Gotypes::int_type};
    }
    case builtin::new_: {
      want_args(1, "new");
      // The argument is a type, which value would refuse, hence expr.
      operand t = expr(*c.args[0]);
      if (t.m != mode::type) fail(c.args[0]->loc, expr_text(*c.args[0]) + " is not a type");
      return operand{mode::value, types_.pointer_to(t.type)};
    }
    case builtin::panic: {
      want_args(1, "panic");
      operand x = value(*c.args[0]);
      // nil would pass default_of unchanged, so it is refused before. Integers, strings and
      // booleans are the kinds supported after that.
      if (x.m == mode::nil) not_yet(e.loc, "panic(nil)");
      default_of(x);
      kind k = types_.kind_of(x.type);
      if (!(types_.is_integer(x.type) || types_.is_string(x.type) || types_.is_boolean(x.type)))
        not_yet(c.args[0]->loc, "panic with a value of this type");
      (void)k;
      return operand{mode::novalue};
    }
    case builtin::print:
    case builtin::println:
      // Any number of arguments is accepted; each one still untyped takes its default type.
      for (auto a : c.args) {
        operand x = value(*a);
        default_of(x);
      }
      return operand{mode::novalue};
    case builtin::fmt_print:
    case builtin::fmt_println:
    case builtin::fmt_printf:
    case builtin::fmt_sprint:
    case builtin::fmt_sprintln:
    case builtin::fmt_sprintf: {
      bool format = b == builtin::fmt_printf || b == builtin::fmt_sprintf;
      if (format && c.args.empty())
        fail(e.loc, "not enough arguments in call to " + expr_text(*c.fun) + "\n\thave ()\n\twant (string, ...any)");
      if (c.ellipsis) not_yet(e.loc, "calls with ...");
      // The Sprint functions give a string. The printing ones give no value here, so their result
      // cannot be assigned.
      bool to_string = b == builtin::fmt_sprint || b == builtin::fmt_sprintln || b == builtin::fmt_sprintf;
      operand result = to_string ? operand{mode::value, Gotypes::string_type} : operand{mode::novalue};
      for (size_t k = 0; k < c.args.size(); k++) {
        operand x = expr(*c.args[k]);
        // fmt.Println(f()) of a function of several results
        if (!format && c.args.size() == 1 && x.m == mode::multi) return result;
        x = single(x);
        if (format && k == 0) {
          // The format must be assignable to string, but need not be a constant. The operands
          // after it can have any type, and are not compared with the verbs.
          assign_to(x, Gotypes::string_type, "argument to " + expr_text(*c.fun));
          continue;
        }
        default_of(x);
      }
      return result;
    }
    case builtin::cap: {
      want_args(1, "cap");
      operand x = value(*c.args[0]);
      if (types_.kind_of(x.type) == kind::slice && x.m != mode::nil) return operand{mode::value, Gotypes::int_type};
      // Same rule as for len: constant for an array or a pointer to one, unless the argument
      // contains a call. Strings and maps have no capacity and reach the error.
      if (type_id a = array_behind(x.type)) {
        if (calls_in(*c.args[0])) return operand{mode::value, Gotypes::int_type};
        return operand{mode::constant, Gotypes::int_type, new_constant(int_constant(__int128(types_[types_.underlying(a)].length)))};
      }
      kind k = types_.kind_of(x.type);
      if (k == kind::chan) not_yet(e.loc, "cap of this type");
      fail(c.args[0]->loc, "invalid argument: " + describe(x) + " for cap");
    }
    case builtin::make: {
      if (c.args.empty()) fail(e.loc, "not enough arguments for " + expr_text(e) + " (expected 1, found 0)");
      operand t = expr(*c.args[0]);
      if (t.m != mode::type) fail(c.args[0]->loc, expr_text(*c.args[0]) + " is not a type");
      kind k = types_.kind_of(t.type);
      if (k == kind::chan) not_yet(e.loc, "make of this type");
      // For a map the size is optional and there is no capacity; a slice needs its length and may
      // have a capacity after it.
      if (k == kind::map) {
        if (c.args.size() > 2)
          fail(e.loc, "invalid operation: " + expr_text(e) + " expects 1 or 2 arguments; found " +
                          std::to_string(c.args.size()));
        if (c.args.size() == 2) make_size(*c.args[1]);
        return operand{mode::value, t.type};
      }
      if (k != kind::slice)
        fail(c.args[0]->loc, "invalid argument: cannot make " + expr_text(*c.args[0]) +
                                 "; type must be slice, map, or channel");
      if (c.args.size() < 2 || c.args.size() > 3)
        fail(e.loc, "invalid operation: " + expr_text(e) + " expects 2 or 3 arguments; found " +
                        std::to_string(c.args.size()));
      for (size_t k2 = 1; k2 < c.args.size(); k2++) make_size(*c.args[k2]);
      if (c.args.size() == 3) {
        const expr_info& n = out_->of(*c.args[1]);
        const expr_info& m = out_->of(*c.args[2]);
        // make_size leaves the values in the table, so two constant sizes can be compared here:
        // `make([]int, 5, 3)` is refused. Sizes that are not constant cannot be compared at this
        // stage.
        if (n.value && m.value && n.value->i > m.value->i) fail(c.args[1]->loc, "invalid argument: length and capacity swapped");
      }
      return operand{mode::value, t.type};
    }
    case builtin::append: {
      if (c.args.empty()) fail(e.loc, "not enough arguments for " + expr_text(e) + " (expected 1, found 0)");
      operand s = value(*c.args[0]);
      // An untyped nil names no element type, so it cannot be the first argument; a nil slice
      // variable can.
      if (s.m == mode::nil) fail(c.args[0]->loc, "first argument to append must be a slice; have untyped nil");
      if (types_.kind_of(s.type) != kind::slice)
        fail(c.args[0]->loc, "first argument to append must be a slice; have " + describe(s));
      type_id et = types_[types_.underlying(s.type)].elem;
      // `append(s, t...)` takes exactly two arguments, and t must be assignable to the type of s
      // as a whole, not to its elements.
      if (c.ellipsis) {
        if (c.args.size() != 2) {
          if (c.args.size() == 1) fail(e.loc, "not enough arguments in call to append\n\thave (" + types_.to_string(s.type) + ")\n\twant (" + types_.to_string(s.type) + ", ..." + types_.to_string(et) + ")");
          fail(c.args[2]->loc, "too many arguments in call to append");
        }
        operand v = value(*c.args[1], s.type);
        // append([]byte, string...)
        if (types_.is_string(v.type) && types_.kind_of(et) == kind::uint8) {
          // A string spread into a slice of bytes is the one exception to that: it is not
          // assignable to the slice type, so it just gets its default type and skips assign_to.
          default_of(v);
          return operand{mode::value, s.type};
        }
        assign_to(v, s.type, "argument to append");
        return operand{mode::value, s.type};
      }
      for (size_t k2 = 1; k2 < c.args.size(); k2++) {
        operand v = value(*c.args[k2], et);
        assign_to(v, et, "argument to append");
      }
      // The result has the type of the first argument, so appending to a defined slice type gives
      // that type again.
      return operand{mode::value, s.type};
    }
    case builtin::copy: {
      want_args(2, "copy");
      operand d = value(*c.args[0]);
      operand s = value(*c.args[1]);
      bool dslice = types_.kind_of(d.type) == kind::slice && d.m != mode::nil;
      bool sslice = types_.kind_of(s.type) == kind::slice && s.m != mode::nil;
      if (!dslice || (!sslice && !types_.is_string(s.type)))
        fail(c.args[0]->loc, "invalid argument: copy expects slice arguments; found " + describe(d) + " and " + describe(s));
      // d is known to be a slice at this point, so its element type can be read. The source is
      // then either a string, allowed for a slice of bytes, or another slice.
      type_id de = types_[types_.underlying(d.type)].elem;
      if (types_.is_string(s.type)) {
        if (types_.kind_of(de) != kind::uint8)
          fail(c.args[0]->loc, "invalid argument: arguments to copy " + describe(d) + " and " + describe(s) +
                                   " have different element types " + types_.to_string(de) + " and byte");
        default_of(s);
        return operand{mode::value, Gotypes::int_type};
      }
      type_id se = types_[types_.underlying(s.type)].elem;
      // The element types must be identical, which is stricter than assignable.
      if (!types_.identical(de, se))
        fail(c.args[0]->loc, "invalid argument: arguments to copy " + describe(d) + " and " + describe(s) +
                                 " have different element types " + types_.to_string(de) + " and " + types_.to_string(se));
      return operand{mode::value, Gotypes::int_type};
    }
    case builtin::delete_: {
      if (c.args.size() != 2) {
        if (c.args.size() < 2)
          fail(e.loc, "invalid operation: not enough arguments for " + expr_text(e) + " (expected 2, found " +
                          std::to_string(c.args.size()) + ")");
        fail(e.loc, "invalid operation: too many arguments for " + expr_text(e) + " (expected 2, found " +
                                 std::to_string(c.args.size()) + ")");
      }
      operand m = value(*c.args[0]);
      if (types_.kind_of(m.type) != kind::map || m.m == mode::nil)
        fail(c.args[0]->loc, "invalid argument: " + describe(m) + " is not a map");
      type_id key = types_[types_.underlying(m.type)].key;
      // The key follows the rule of indexing: it must be assignable to the key type of the map,
      // and an untyped constant takes that type.
      operand k = value(*c.args[1], key);
      assign_to(k, key, "argument to delete");
      return operand{mode::novalue};
    }
    default:
      // Reached by the built-ins without a case above: recover, min, max and Errorf.
      not_yet(e.loc, expr_text(*c.fun));
  }
}

// A size argument of make: an integer, not negative when constant.
void checker::make_size(const Goast::expr& e) {
  operand n = value(e);
  if (!types_.is_integer(n.type)) {
    if (n.m == mode::constant && types_.is_untyped(n.type)) fail(e.loc, "cannot convert " + describe(n) + " to int");
    fail(e.loc, "invalid argument: index " + describe(n) + " must be integer");
  }
  if (n.m == mode::constant && n.value->i < 0)
    fail(e.loc, "invalid argument: index " + expr_text(e) + " (constant of type int) must not be negative");
  // Has to come before default_of, which would report the same overflow as an assignment and not
  // as an argument of make.
  if (n.m == mode::constant && types_.is_untyped(n.type) && !constants::representable(types_, *n.value, Gotypes::int_type))
    fail(e.loc, "cannot use " + describe(n) + " as int value in argument to make (overflows)");
  default_of(n);
}

// ---- selectors ----

operand checker::selector_expr(const Goast::expr& e, const Eselector& s) {
  // fmt.Println and the like
  if (const auto* id = std::get_if<Eident>(&s.x->desc)) {
    // The name is looked up rather than assumed, so a local variable called fmt hides the package
    // and its fields are resolved below. The package itself is handled before expr, because single
    // would refuse it as an operand.
    object* o = lookup(id->id.name);
    if (o && o->k == object_kind::package) {
      fmt_used_ = true;
      // The identifier does not go through expr on this path, so what it denotes is entered in
      // defs.
      out_->defs[&id->id] = o;
      struct member {
        const char* name;
        builtin b;
      };
      static const member members[] = {
          {"Print", builtin::fmt_print},     {"Println", builtin::fmt_println}, {"Printf", builtin::fmt_printf},
          {"Sprint", builtin::fmt_sprint},   {"Sprintln", builtin::fmt_sprintln}, {"Sprintf", builtin::fmt_sprintf},
      };
      for (const member& m : members)
        if (s.sel.name == m.name) {
          // An object is made for this use, and carries the built-in that call_expr will dispatch
          // on.
          object* f = new_object(object_kind::builtin, s.sel.name, Gotypes::invalid_type, s.sel.loc);
          f->fn = m.b;
          return operand{mode::builtin, Gotypes::invalid_type, nullptr, f};
        }
      // the rest of fmt's exported names (Go 1.19)
      static const std::set<std::string_view> others = {
          "Append",   "Appendf", "Appendln", "Errorf", "Formatter", "Fprint", "Fprintf", "Fprintln",
          "Fscan",    "Fscanf",  "Fscanln",  "GoStringer", "Scan",  "ScanState", "Scanf", "Scanln",
          "Scanner",  "Sscan",   "Sscanf",   "Sscanln", "State",   "Stringer"};
      if (others.count(s.sel.name)) not_yet(e.loc, "fmt." + std::string(s.sel.name));
      fail(s.sel.loc, "undefined: fmt." + std::string(s.sel.name));
    }
  }
  operand x = expr(*s.x);
  if (x.m == mode::type) not_yet(e.loc, "method expressions");
  x = single(x);
  // Selections are kept in a deque, so the pointer stored in the table stays valid when more are
  // added. It is attached to the expression once a method or field has been found.
  selection& sel = out_->selections.emplace_back();
  type_id t = x.type;
  // methods of a named type, or of the named type a pointer points to
  type_id named = t;
  bool via_pointer = false;
  // Looks at the type itself and not its underlying one, and goes through one pointer: a variable
  // of type *T has the methods of T, but one of a defined type `type P *T` has not.
  if (types_[t].k == kind::pointer && types_[types_[t].elem].k == kind::named) {
    named = types_[t].elem;
    via_pointer = true;
  }
  if (types_[named].k == kind::named) {
    for (const Gotypes::method& m : types_[named].methods)
      if (m.name == s.sel.name) {
        sel.k = selection::kind::method;
        // This points into the list of methods of the type, which must therefore not grow or move
        // once selectors are being checked.
        sel.method = &m;
        // Calling a method of *T on a T means (&x).m(), so x has to be addressable: `f().m()` is
        // refused when f returns a T.
        if (m.pointer_receiver && !via_pointer) {
          if (x.m != mode::variable)
            fail(s.sel.loc, "cannot call pointer method " + std::string(s.sel.name) + " on " + types_.to_string(t));
          sel.take_address = true;
          // the receiver's variable lives on the heap (a field's, an array element's too)
          mark_escaping(*s.x);
        }
        if (!m.pointer_receiver && via_pointer) sel.dereference = true;
        out_->exprs[&e].sel = &sel;
        // The operand is a value of the method's signature, so call_expr checks the call as it
        // does for a function; the receiver is found through the selection.
        return operand{mode::value, m.signature};
      }
  }
  // fields
  type_id st = t;
  mode m = x.m;
  // x.f with x a pointer means (*x).f. One pointer is followed, and the field is then a variable
  // even if the pointer is just a value, as in `f().x = 1`.
  if (types_.kind_of(st) == kind::pointer) {
    st = types_[types_.underlying(st)].elem;
    sel.derefs = 1;
    m = mode::variable;
  }
  const Gotypes::type_data& sd = types_[types_.underlying(st)];
  if (sd.k == kind::struct_)
    for (const Gotypes::field& f : sd.fields)
      if (f.name == s.sel.name) {
        sel.k = selection::kind::field;
        sel.word = f.word;
        out_->exprs[&e].sel = &sel;
        // Without a pointer, a field is addressable just when the structure is: a field of a
        // variable is a variable, a field of a call's result is a value.
        return operand{m == mode::variable ? mode::variable : mode::value, f.type};
      }
  fail(s.sel.loc,
       expr_text(e) + " undefined (type " + types_.to_string(t) + " has no field or method " + std::string(s.sel.name) +
           ")");
}

// ---- strings: s[i], s[a:b] ----

void checker::check_int_index(const Goast::expr& e, std::string_view what) {
  // The common check of an index or a slice bound: an integer of any type, not negative if
  // constant. Upper bounds are left to the callers, who know the length and read the constant back
  // from the table. `what` names the index in the messages.
  operand i = value(e);
  if (!types_.is_integer(i.type) && i.m == mode::constant && types_.is_untyped(i.type))
    fail(e.loc, "cannot convert " + describe(i) + " to int");
  if (!types_.is_integer(i.type)) fail(e.loc, "invalid argument: " + std::string(what) + " " + describe(i) + " must be integer");
  if (i.m == mode::constant && i.value->i < 0)
    fail(e.loc, "invalid argument: " + std::string(what) + " " + expr_text(e) + " (constant of type int) must not be negative");
  default_of(i);
}

operand checker::index_expr(const Goast::expr& e, const Eindex& x) {
  // The kinds are tried in turn: slice, array or pointer to one, map, and string last, as it gives
  // the error for everything that cannot be indexed.
  operand s = value(*x.x);
  if (types_.kind_of(s.type) == kind::slice && s.m != mode::nil) {
    // an element of a slice is a variable, whatever the slice is
    check_int_index(*x.index, "index");
    return operand{mode::variable, types_[types_.underlying(s.type)].elem};
  }
  if (type_id a = array_behind(s.type)) {
    // an element of an array variable, or of one a pointer points to, is a variable
    bool through = types_.kind_of(s.type) == kind::pointer;
    const Gotypes::type_data& d = types_[types_.underlying(a)];
    check_int_index(*x.index, "index");
    const expr_info& ii = out_->of(*x.index);
    // The length of an array is known, so a constant index is checked now: for a length of 3 the
    // index 3 is refused. For a slice this has to wait until the program runs.
    if (ii.value && ii.value->i >= __int128(d.length))
      fail(x.index->loc, "invalid argument: index " + constants::to_string(*ii.value) + " out of bounds [0:" +
                             std::to_string(d.length) + "]");
    return operand{through || s.m == mode::variable ? mode::variable : mode::value, d.elem};
  }
  if (types_.kind_of(s.type) == kind::map && s.m != mode::nil) {
    // m[k]: the key assignable to the key type; a value, not a variable
    // (assignable all the same: target() knows map index expressions)
    const Gotypes::type_data& md = types_[types_.underlying(s.type)];
    // The key type is given as the hint and then imposed by assign_to, so that a key like `m[{1,
    // 2}]` cannot arise without a type and an untyped constant ends with the type of the keys.
    operand k = value(*x.index, md.key);
    assign_to(k, md.key, "map index");
    return operand{mode::value, md.elem};
  }
  if (!types_.is_string(s.type)) {
    kind k = types_.kind_of(s.type);
    if (k == kind::slice || (k == kind::pointer)) not_yet(e.loc, "indexing of this type");
    fail(e.loc, "invalid operation: cannot index " + describe(s));
  }
  check_int_index(*x.index, "index");
  const expr_info& ii = out_->of(*x.index);
  // Checked here only when the string and the index are both constants, because then the length in
  // bytes is known.
  if (s.m == mode::constant && ii.value && ii.value->i >= __int128(s.value->s.size()))
    fail(x.index->loc, "invalid argument: index " + expr_text(*x.index) + " out of bounds [0:" +
                           std::to_string(s.value->s.size()) + "]");
  default_of(s);
  return operand{mode::value, Gotypes::byte_type};  // never a constant, even of a constant string
}

operand checker::slice_expr(const Goast::expr& e, const Eslice& x) {
  operand s = value(*x.x);
  if (types_.kind_of(s.type) == kind::slice && s.m != mode::nil) {
    // Bounds that are left out are null and skipped. The order of the three is what matters in the
    // comparisons below.
    const Goast::expr* parts[3] = {x.lo, x.hi, x.max};
    for (const Goast::expr* p : parts)
      if (p) check_int_index(*p, "index");
    // constant indices in order: lo <= hi <= max
    for (int a = 0; a < 3; a++)
      for (int b = a + 1; b < 3; b++) {
        if (!parts[a] || !parts[b]) continue;
        const expr_info& ia = out_->of(*parts[a]);
        const expr_info& ib = out_->of(*parts[b]);
        // All the pairs are compared, not just neighbours, so `s[4:n:2]` is refused even though n,
        // in the middle, is not a constant.
        if (ia.value && ib.value && ia.value->i > ib.value->i)
          fail(parts[b]->loc, "invalid slice indices: " + constants::to_string(*ib.value) + " < " +
                                  constants::to_string(*ia.value));
      }
    return operand{mode::value, s.type};
  }
  if (type_id a = array_behind(s.type)) {
    bool through = types_.kind_of(s.type) == kind::pointer;
    // The slice will refer to the array's own storage, so the array must be a variable or lie
    // behind a pointer: `f()[:]` is refused when f returns an array.
    if (!through && s.m != mode::variable)
      fail(e.loc, "invalid operation: " + describe(s) + " (slice of unaddressable value)");
    const Gotypes::type_data& d = types_[types_.underlying(a)];
    const Goast::expr* parts[3] = {x.lo, x.hi, x.max};
    for (const Goast::expr* p : parts) {
      if (!p) continue;
      check_int_index(*p, "index");
      const expr_info& ip = out_->of(*p);
      // A bound may equal the length, unlike an index: `a[:3]` is right for an array of 3. Hence
      // the strict comparison, and the length plus one in the message.
      if (ip.value && ip.value->i > __int128(d.length))
        fail(p->loc, "invalid argument: index " + constants::to_string(*ip.value) + " out of bounds [0:" +
                         std::to_string(d.length + 1) + "]");
    }
    for (int i = 0; i < 3; i++)
      for (int j = i + 1; j < 3; j++) {
        if (!parts[i] || !parts[j]) continue;
        const expr_info& ia = out_->of(*parts[i]);
        const expr_info& ib = out_->of(*parts[j]);
        if (ia.value && ib.value && ia.value->i > ib.value->i)
          fail(parts[j]->loc, "invalid slice indices: " + constants::to_string(*ib.value) + " < " +
                                  constants::to_string(*ia.value));
      }
    // The slice can outlive the function, so the array variable must live on the heap, as if its
    // address had been taken.
    if (!through) mark_escaping(*x.x);
    return operand{mode::value, types_.slice_of(d.elem)};
  }
  if (!types_.is_string(s.type)) {
    kind k = types_.kind_of(s.type);
    if (k == kind::pointer) not_yet(e.loc, "slices of this type");
    fail(e.loc, "cannot slice " + describe(s));
  }
  if (x.three) fail(e.loc, "invalid operation: 3-index slice of string");
  if (x.lo) check_int_index(*x.lo, "index");
  if (x.hi) check_int_index(*x.hi, "index");
  const expr_info* lo = x.lo ? &out_->of(*x.lo) : nullptr;
  const expr_info* hi = x.hi ? &out_->of(*x.hi) : nullptr;
  if (lo && hi && lo->value && hi->value && lo->value->i > hi->value->i)
    fail(e.loc, "invalid slice indices: " + constants::to_string(*hi->value) + " < " + constants::to_string(*lo->value));
  // A part of an untyped constant string has type string, and a part of a defined string type
  // keeps that type. The result is not a constant, even with constant bounds.
  type_id t = types_.is_untyped(s.type) ? Gotypes::string_type : s.type;
  default_of(s);
  return operand{mode::value, t};
}

// ---- composite literals: slices ----

// []T{a, b, k: c}: each element assignable to T; a key is a constant index
// (the next ones follow it), no index twice.
operand checker::slice_literal(const Goast::expr&, const Ecomposite& c, type_id t) {
  // A length of -1 means no upper bound, and the length returned is not needed, since it is not
  // part of a slice type.
  indexed_elements(c, types_[types_.underlying(t)].elem, -1);
  return operand{mode::value, t};
}

// The elements of a slice or array literal (of `length` elements, -1 for a
// slice); the length they need.
int64_t checker::indexed_elements(const Ecomposite& c, type_id et, int64_t length) {
  // Walks the elements with `next`, the index of the element to come; a key moves it. In `[]int{5:
  // 1, 2, 0: 3}` the indices are 5, 6 and 0, and `max`, one more than the largest index, ends at
  // 7, the length returned.
  std::set<__int128> seen;
  __int128 next = 0, max = 0;
  for (const element& el : c.elements) {
    if (el.key) {
      operand k = value(*el.key);
      location colon{el.key->loc.loc_end, el.key->loc.loc_end + 1};
      if (k.m != mode::constant || !types_.is_integer(k.type))
        fail(colon, "index " + expr_text(*el.key) + " must be integer constant");
      if (k.value->i < 0)
        fail(el.key->loc, "invalid argument: index " + expr_text(*el.key) + " (constant of type int) must not be negative");
      // A key too large for an int is refused before the comparison with the length, so it is also
      // caught in a slice literal, where no length applies.
      if (!constants::representable(types_, *k.value, Gotypes::int_type))
        fail(el.key->loc, "index " + expr_text(*el.key) + " out of bounds");
      if (length >= 0 && k.value->i >= length)
        fail(el.key->loc, "invalid argument: index " + constants::to_string(*k.value) + " out of bounds [0:" +
                              std::to_string(length) + "]");
      default_of(k);
      next = k.value->i;
    } else if (length >= 0 && next >= length) {
      // An element without a key can also go past the end: the third one of `[2]int{1, 2, 3}` has
      // index 2. Such an index comes from counting, so the error is at the value.
      fail(el.value->loc, "index " + std::to_string(int64_t(next)) + " is out of bounds (>= " + std::to_string(length) + ")");
    }
    // a keyed element's place is its colon
    location at = el.key ? location{el.key->loc.loc_end, el.key->loc.loc_end + 1} : el.value->loc;
    // Catches both a repeated key and a key that meets an index reached by counting: in `{0: 1, 2,
    // 1: 3}` the index 1 comes twice.
    if (!seen.insert(next).second)
      fail(at,
           "duplicate index " + constants::to_string(constant{constant::kind::integer, false, next, {}}) +
               " in array or slice literal");
    operand v = value(*el.value, et);
    assign_to(v, et, "array or slice literal");
    next++;
    if (next > max) max = next;
  }
  // One large key is enough to need a huge array, as in `[]int{1 << 40: 0}`, so the limit is on
  // the length and not on the number of elements written.
  if (max > (int64_t(1) << 26)) not_yet(c.lbrace, "literals of more than 2^26 elements");
  return int64_t(max);
}

// Returns the array type for an array or for a pointer to one, looking through one pointer.
// Otherwise it returns invalid_type, which callers test as false in an if.
type_id checker::array_behind(type_id t) {
  kind k = types_.kind_of(t);
  if (k == kind::array) return t;
  if (k == kind::pointer) {
    type_id p = types_[types_.underlying(t)].elem;
    if (types_.kind_of(p) == kind::array) return p;
  }
  return Gotypes::invalid_type;
}

// Tells whether evaluating e performs a call, which decides if len and cap of an array can be
// constants. It reads what was recorded, so e must have been checked first.
bool checker::calls_in(const Goast::expr& e) {
  return std::visit(overloaded{[&](const Ecall& c) {
                                 const expr_info& x = out_->of(e);
                                 // A call that is itself a constant, like the len of an array, has
                                 // nothing to run. A conversion is not a call in this sense, but
                                 // its argument may contain one.
                                 if (x.m == mode::constant) return false;
                                 if (!x.conversion) return true;
                                 for (const Goast::expr* a : c.args)
                                   if (calls_in(*a)) return true;
                                 return false;
                               },
                               [&](const Eparen& p) { return calls_in(*p.x); },
                               [&](const Eunary& u) { return calls_in(*u.x); },
                               [&](const Ebinary& b) { return calls_in(*b.x) || calls_in(*b.y); },
                               [&](const Eselector& s) { return calls_in(*s.x); },
                               [&](const Eindex& i) { return calls_in(*i.x) || calls_in(*i.index); },
                               [&](const Eslice& s) {
                                 return calls_in(*s.x) || (s.lo && calls_in(*s.lo)) || (s.hi && calls_in(*s.hi)) ||
                                        (s.max && calls_in(*s.max));
                               },
                               [&](const Ecomposite& c) {
                                 for (const element& el : c.elements)
                                   if ((el.key && calls_in(*el.key)) || calls_in(*el.value)) return true;
                                 return false;
                               },
                               [&](const auto&) { return false; }},
                    e.desc);
}

// ---- composite literals: maps ----

// Whether e is m[k] of a map m.
bool checker::is_map_index(const Goast::expr& e) {
  const Goast::expr* x = &e;
  while (const auto* p = std::get_if<Eparen>(&x->desc)) x = p->x;
  const auto* i = std::get_if<Eindex>(&x->desc);
  if (!i) return false;
  // Uses find, so a map expression that has no entry yet gives false; the answer is meaningful
  // once e has been checked.
  const expr_info* in = out_->exprs.find(i->x);
  return in && types_.kind_of(in->type) == kind::map && in->m != mode::nil;
}

// map[K]V{k: v, ...}: every element keyed, each key assignable to K and
// each value to V; no constant key twice.
operand checker::map_literal(const Goast::expr&, const Ecomposite& c, type_id t) {
  const Gotypes::type_data& md = types_[types_.underlying(t)];
  std::set<std::pair<int, std::string>> seen;  // the constant keys: (kind, value)
  for (const element& el : c.elements) {
    if (!el.key) fail(el.value->loc, "missing key in map literal");
    operand k = value(*el.key, md.key);
    // The key is assigned to the key type before duplicates are looked for, so a key that does not
    // fit is reported as such first.
    assign_to(k, md.key, "map literal");
    if (k.m == mode::constant && k.value) {
      const constant& v = *k.value;
      // The kind is part of the identity, so that the integer 1 and the string "1" remain two
      // keys. Strings are compared by their bytes, the other constants by their spelling. Keys
      // that are not constant are not tested.
      std::pair<int, std::string> id{int(v.k), v.k == constant::kind::string ? v.s : constants::to_string(v)};
      if (!seen.insert(id).second) fail(el.key->loc, "duplicate key " + constants::to_string(v) + " in map literal");
    }
    operand v = value(*el.value, md.elem);
    assign_to(v, md.elem, "map literal");
  }
  return operand{mode::value, t};
}

// ---- composite literals: structures ----

operand checker::composite(const Goast::expr& e, const Ecomposite& c, type_id hint) {
  // Finds the type of the literal, then checks the elements by its underlying kind. The type
  // written wins over the hint, which serves the literals written without one, such as the inner
  // ones of `[]T{{1}, {2}}`.
  type_id t = hint;
  if (c.type) {
    const Goast::type_expr* te = c.type;
    while (const auto* p = std::get_if<Tparen>(&te->desc)) te = p->inner;
    const auto* a = std::get_if<Tarray>(&te->desc);
    if (a && !a->len) {
      // [...]T{...}: as long as its elements need
      type_id elem = type_of(*a->elem);
      need_complete(elem, nullptr, a->elem->loc);
      // Here the elements come before the type: their number gives the length, and the array type
      // is made from it. `[...]int{3: 1}` becomes a [4]int.
      int64_t n = indexed_elements(c, elem, -1);
      t = array_type(elem, n, c.type->loc);
      return operand{mode::value, t};
    }
    t = type_of(*c.type);
  }
  if (!t) fail(e.loc, "invalid composite literal type: missing type");
  if (!c.type && types_.kind_of(t) == kind::pointer) {
    // an element of a slice literal of *T written {...}: &T{...}
    type_id pointee = types_[types_.underlying(t)].elem;
    // Checks the elements against the type pointed to; its result is dropped, so the expression
    // ends up recorded with the pointer type. The literal has no type of its own, so the hint
    // passed here is the one used.
    composite(e, c, pointee);
    return operand{mode::value, t};
  }
  const Gotypes::type_data& u = types_[types_.underlying(t)];
  if (u.k == kind::slice) return slice_literal(e, c, t);
  if (u.k == kind::array) {
    indexed_elements(c, u.elem, u.length);
    return operand{mode::value, t};
  }
  if (u.k == kind::map) return map_literal(e, c, t);
  if (u.k != kind::struct_) {
    fail(e.loc, "invalid composite literal type " + types_.to_string(t));
  }
  std::string tname = types_.to_string(t);
  if (c.elements.empty()) return operand{mode::value, t};
  // The first element decides whether the literal names its fields, and the others must do the
  // same.
  bool keyed = c.elements[0].key != nullptr;
  std::set<std::string_view> seen;
  for (size_t k = 0; k < c.elements.size(); k++) {
    const element& el = c.elements[k];
    if ((el.key != nullptr) != keyed)
      fail(el.value->loc, "mixture of field:value and value elements in struct literal");
    if (keyed) {
      // The key is the name of a field, not an expression: it is compared with the fields and not
      // looked up or recorded, so a variable of the same name plays no part.
      const auto* id = std::get_if<Eident>(&el.key->desc);
      if (!id) fail(el.key->loc, "invalid field name " + expr_text(*el.key) + " in struct literal");
      const Gotypes::field* f = nullptr;
      for (const auto& fl : u.fields)
        if (fl.name == id->id.name) f = &fl;
      if (!f) fail(el.key->loc, "unknown field '" + std::string(id->id.name) + "' in struct literal of type " + tname);
      if (!seen.insert(f->name).second) fail(el.key->loc, "duplicate field name " + std::string(f->name) + " in struct literal");
      operand v = value(*el.value, f->type);
      assign_to(v, f->type, "struct literal");
    } else {
      // Without names the values follow the order of the fields, and all of them must be given. A
      // surplus is reported at the first extra value, a lack after the loop, at the closing brace.
      // With names, fields may be left out.
      if (k >= u.fields.size()) fail(el.value->loc, "too many values in struct literal of type " + tname);
      operand v = value(*el.value, u.fields[k].type);
      assign_to(v, u.fields[k].type, "struct literal");
    }
  }
  if (!keyed && c.elements.size() < u.fields.size())
    fail(Kivast::location{e.loc.loc_end - 1, e.loc.loc_end}, "too few values in " + expr_text(e));
  return operand{mode::value, t};
}

}  // namespace Gocheck
