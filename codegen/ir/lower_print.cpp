// Lowering: fmt.Print as inline system calls (see lower.hpp). Constant text
// (literals, constants, the punctuation of a structure) collects in
// pending_text_ and is printed as one string when something is printed
// from a register, or at the end.
#include <variant>

#include "lower.hpp"

namespace Optimizer {

using namespace Kivast;
using Layout::field_offset;
using Layout::of_typ;

void Lowering::print_text(std::string_view s) {
  size_t z = s.find('\0');  // the print stops at a NUL, as the string's data does
  pending_text_.append(s.substr(0, z));
}

void Lowering::flush_text() {
  if (pending_text_.empty()) return;
  emit(Instr{PSTRL, 0, -1, -1, -1, 0, fn_.string_id(pending_text_)});
  pending_text_.clear();
}

void Lowering::print_scalar(const Val& v, const expr* literal) {
  switch (v.type.k) {
    case Kind::int_:
      if (v.is_const) return print_text(std::to_string(v.value));
      flush_text();
      emit(Instr{PINT, 0, -1, reg_of(v)});
      return;
    case Kind::bool_:
      if (v.is_const) return print_text(v.value ? "true" : "false");
      flush_text();
      fn_.string_id("true");
      fn_.string_id("false");
      emit(Instr{PBOOL, 0, -1, reg_of(v)});
      return;
    case Kind::string_:
      if (literal)
        if (const auto* s = std::get_if<Estring>(&literal->edesc)) return print_text(s->value);
      flush_text();
      emit(Instr{PSTR, 0, -1, reg_of(v)});
      return;
    case Kind::nil:
      return print_text("<nil>");
    default:
      unsupported("a print of a value of no type");
  }
}

// A pointer to a structure: "<nil>", or "&{" the fields "}", a field that
// is a pointer printed as its address in hexadecimal.
void Lowering::print_struct(const Val& v) {
  const struct_decl& sd = decls_.struct_of(v.type.sname);
  int p = reg_of(v);
  int lnil = new_label(), lend = new_label();
  flush_text();
  branch(EQ, p, ZERO, lnil);
  print_text("&{");
  for (size_t k = 0; k < sd.fields.size(); k++) {
    if (k > 0) print_text(" ");
    Type ft = of_typ(sd.fields[k].second);
    int f = new_vreg();
    emit_imm(LW, f, p, field_offset(k));
    if (ft.k == Kind::ptr)
      print_field_pointer(f);
    else
      print_scalar(in_reg(f, ft), nullptr);
  }
  print_text("}");
  flush_text();
  jump(lend);
  place_label(lnil);
  print_text("<nil>");
  flush_text();
  place_label(lend);
}

void Lowering::print_field_pointer(int f) {
  int fnil = new_label(), fend = new_label();
  flush_text();
  branch(EQ, f, ZERO, fnil);
  fn_.hex_used = true;
  fn_.string_id("0123456789abcdef");
  emit(Instr{PHEX, 0, -1, f});
  jump(fend);
  place_label(fnil);
  print_text("<nil>");
  flush_text();
  place_label(fend);
}

void Lowering::print_value(const Val& v, const expr* literal) {
  if (v.type.k != Kind::ptr) return print_scalar(v, literal);
  print_struct(v);
}

// The values with Print's spaces: one between two operands when neither is
// a string.
void Lowering::print_all(const std::vector<Val>& vs, const std::vector<const expr*>& literals) {
  for (size_t k = 0; k < vs.size(); k++) {
    if (k > 0 && vs[k - 1].type.k != Kind::string_ && vs[k].type.k != Kind::string_) print_text(" ");
    print_value(vs[k], literals[k]);
  }
  flush_text();
}

void Lowering::print(const Eprint& p) {
  if (p.args.size() == 1)
    if (const auto* c = std::get_if<Ecall>(&p.args[0]->edesc)) {
      size_t n = decls_.function(c->f.name).results.size();
      if (n != 1) {  // fmt.Print(f()) of a function of several results
        std::vector<Val> vs = call(*c);
        print_all(vs, std::vector<const expr*>(vs.size(), nullptr));
        return;
      }
    }
  for (const expr* a : p.args) calls_first(*a);
  std::vector<Val> vs;
  std::vector<const expr*> literals;
  for (const expr* a : p.args) {
    if (std::holds_alternative<Enil>(a->edesc)) {
      vs.push_back(constant(0, Type{Kind::nil, {}}));
    } else if (std::holds_alternative<Estring>(a->edesc)) {
      vs.push_back(constant(0, string_type));  // printed as its text
    } else {
      vs.push_back(evaluate(*a));
    }
    literals.push_back(a);
  }
  print_all(vs, literals);
}

}  // namespace Optimizer
