// Lowering: comparisons, as values and as branches (see lower.hpp).
#include <variant>

#include "lower.hpp"

namespace Optimizer {

using namespace Kivast;

// The condition "l op r" as a branch test (cc, a, b), b possibly ZERO; may
// compute a flag first.
Lowering::BranchTest Lowering::branch_test(binop op, const Val& l, const Val& r) {
  auto zero = [](const Val& v) { return v.is_const && v.value == 0; };
  switch (op) {
    case binop::Beq:
    case binop::Bneq: {
      CC c = op == binop::Beq ? EQ : NE;
      if (zero(l)) return {c, reg_of(r), ZERO};
      if (zero(r)) return {c, reg_of(l), ZERO};
      return {c, reg_of(l), reg_of(r)};
    }
    case binop::Blt:
      return less_test(l, r);
    case binop::Bgt:
      return less_test(r, l);
    case binop::Ble: {
      BranchTest t = less_test(r, l);
      return {invert(t.cc), t.a, t.b};
    }
    case binop::Bge: {
      BranchTest t = less_test(l, r);
      return {invert(t.cc), t.a, t.b};
    }
    default:
      unsupported("an unknown comparison");
  }
}

// l < r as a branch test.
Lowering::BranchTest Lowering::less_test(const Val& l, const Val& r) {
  auto zero = [](const Val& v) { return v.is_const && v.value == 0; };
  if (zero(r)) return {LT, reg_of(l), ZERO};
  if (zero(l)) return {GT, reg_of(r), ZERO};
  if (r.is_const && fits16(r.value)) {
    int t = new_vreg();
    emit_imm(SLTI, t, reg_of(l), r.value);
    return {NE, t, ZERO};
  }
  if (l.is_const && fits16(l.value + 1)) {  // k < r: !(r < k + 1)
    int t = new_vreg();
    emit_imm(SLTI, t, reg_of(r), l.value + 1);
    return {EQ, t, ZERO};
  }
  int t = new_vreg();
  emit_op(SLT, t, reg_of(l), reg_of(r));
  return {NE, t, ZERO};
}

bool Lowering::fold_comparison(binop op, int64_t a, int64_t b) {
  switch (op) {
    case binop::Blt: return a < b;
    case binop::Ble: return a <= b;
    case binop::Bgt: return a > b;
    case binop::Bge: return a >= b;
    case binop::Beq: return a == b;
    default: return a != b;
  }
}

// "l op r" as a boolean value (1 or 0) in a register.
Val Lowering::comparison_value(binop op, Val l, Val r, int hint) {
  if (l.is_const && r.is_const) return constant(fold_comparison(op, l.value, r.value));
  int d = dest(hint);
  switch (op) {
    case binop::Beq:
    case binop::Bneq: {
      int x = equality_operand(l, r);
      if (op == binop::Beq)
        emit_imm(SLTIU, d, x, 1);
      else
        emit_op(SLTU, d, ZERO, x);
      break;
    }
    case binop::Blt:
      if (r.is_const && fits16(r.value))
        emit_imm(SLTI, d, reg_of(l), r.value);
      else
        emit_op(SLT, d, reg_of(l), reg_of(r));
      break;
    case binop::Bgt:
      if (l.is_const && fits16(l.value))
        emit_imm(SLTI, d, reg_of(r), l.value);
      else
        emit_op(SLT, d, reg_of(r), reg_of(l));
      break;
    case binop::Ble:  // l <= r: !(r < l), or l < r + 1
      if (r.is_const && fits16(r.value + 1)) {
        emit_imm(SLTI, d, reg_of(l), r.value + 1);
      } else {
        emit_op(SLT, d, reg_of(r), reg_of(l));
        emit_imm(XORI, d, d, 1);
      }
      break;
    case binop::Bge:  // !(l < r)
      if (r.is_const && fits16(r.value))
        emit_imm(SLTI, d, reg_of(l), r.value);
      else
        emit_op(SLT, d, reg_of(l), reg_of(r));
      emit_imm(XORI, d, d, 1);
      break;
    default:
      unsupported("an unknown comparison");
  }
  return in_reg(d);
}

// A register that is zero exactly when l == r.
int Lowering::equality_operand(Val l, Val r) {
  if (r.is_const && r.value == 0) return reg_of(l);
  if (l.is_const && l.value == 0) return reg_of(r);
  if (l.is_const) std::swap(l, r);
  int x = new_vreg();
  if (r.is_const && fitsu16(r.value))
    emit_imm(XORI, x, reg_of(l), r.value);
  else
    emit_op(XOR, x, reg_of(l), reg_of(r));
  return x;
}

// x % 2^k == 0 (or != 0) as a test of x's low bits, jumping to l when it
// is `when`; false when b is not of that form.
bool Lowering::low_bits_test(const Ebinop& b, bool when, int l) {
  if (b.op != binop::Beq && b.op != binop::Bneq) return false;
  auto zero = [](const expr& e) {
    const auto* i = std::get_if<Eint>(&e.edesc);
    return i && i->value == 0;
  };
  const expr* other = zero(*b.e2) ? b.e1 : zero(*b.e1) ? b.e2 : nullptr;
  const auto* m = other ? std::get_if<Ebinop>(&other->edesc) : nullptr;
  if (!m || m->op != binop::Bmod) return false;
  const auto* d = std::get_if<Eint>(&m->e2->edesc);
  // a power of two whose mask fits an ANDI
  if (!d || d->value < 2 || !fitsu16(d->value - 1) || (d->value & (d->value - 1)) != 0) return false;
  Val x = evaluate(*m->e1);
  if (x.type.k != Kind::int_) unsupported("% of a value that is not an integer");
  if (x.is_const) return false;
  int t = new_vreg();
  emit_imm(ANDI, t, reg_of(x), d->value - 1);
  CC c = b.op == binop::Beq ? EQ : NE;
  branch(when ? c : invert(c), t, ZERO, l);
  return true;
}

// Jumps to l when e is `when`, falls through otherwise.
void Lowering::jump_if(const expr& e, bool when, int l) {
  guard_.check();
  if (const auto* b = std::get_if<Ebinop>(&e.edesc)) {
    if (b->op == binop::Band || b->op == binop::Bor) return jump_if_logical(*b, when, l);
    if (b->op >= binop::Blt) return jump_if_comparison(e, *b, when, l);
  }
  if (const auto* u = std::get_if<Eunop>(&e.edesc); u && u->op == unop::Unot) {
    jump_if(*u->e, !when, l);
    return;
  }
  calls_first(e);
  Val v = evaluate(e);
  if (v.type.k != Kind::bool_) unsupported("a condition that is not a boolean");
  if (v.is_const) {
    if (bool(v.value) == when) jump(l);
    return;
  }
  branch(when ? NE : EQ, reg_of(v), ZERO, l);
}

void Lowering::jump_if_logical(const Ebinop& b, bool when, int l) {
  bool is_and = b.op == binop::Band;
  if (is_and != when) {  // && jumping when false, || jumping when true
    jump_if(*b.e1, when, l);
    jump_if(*b.e2, when, l);
  } else {
    int skip = new_label();
    jump_if(*b.e1, !when, skip);
    jump_if(*b.e2, when, l);
    place_label(skip);
  }
}

void Lowering::jump_if_comparison(const expr& e, const Ebinop& b, bool when, int l) {
  calls_first(e);
  if (low_bits_test(b, when, l)) return;
  Val x = evaluate(*b.e1), y = evaluate(*b.e2);
  if (x.type.k != Kind::int_ || y.type.k != Kind::int_) unsupported("a comparison of values that are not integers");
  if (x.is_const && y.is_const) {
    if (fold_comparison(b.op, x.value, y.value) == when) jump(l);
    return;
  }
  BranchTest t = branch_test(b.op, x, y);
  branch(when ? t.cc : invert(t.cc), t.a, t.b, l);
}

}  // namespace Optimizer
