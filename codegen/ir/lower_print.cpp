// Lowering: fmt.Print as inline system calls (see lower.hpp). Constant text
// (literals, constants, the punctuation of a structure) collects in
// pending_text_ and is printed as one string when something is printed
// from a register, or at the end.
#include <variant>

#include "lower.hpp"

namespace Optimizer {

using namespace Kivast;

void Lowering::print_text(std::string_view s) {
  size_t z = s.find('\0');  // the print stops at a NUL, as the string's data does
  pending_text_.append(s.substr(0, z));
}

void Lowering::flush_text() {
  if (pending_text_.empty()) return;
  emit(Instr{PSTRL, 0, -1, -1, -1, 0, fn_.string_id(pending_text_)});
  pending_text_.clear();
}

// A value in a form other than a structure's: constant text when it is a
// constant (or the literal), else a system call.
void Lowering::print_scalar(const Val& v, Print::form how, const expr* literal) {
  switch (how) {
    case Print::form::int_:
      if (v.is_const) return print_text(std::to_string(v.value));
      flush_text();
      emit(Instr{PINT, 0, -1, reg_of(v)});
      return;
    case Print::form::bool_:
      if (v.is_const) return print_text(v.value ? "true" : "false");
      flush_text();
      fn_.string_id("true");
      fn_.string_id("false");
      emit(Instr{PBOOL, 0, -1, reg_of(v)});
      return;
    case Print::form::string_:
      if (literal)
        if (const auto* s = std::get_if<Estring>(&literal->edesc)) return print_text(s->value);
      flush_text();
      emit(Instr{PSTR, 0, -1, reg_of(v)});
      return;
    case Print::form::nil:
      return print_text(Print::nil_text);
    default:
      unsupported("a print of a value of no type");
  }
}

// A pointer to a structure: "<nil>", or its fields (Print::fields).
void Lowering::print_struct(const Val& v) {
  decls_.struct_of(v.type.sname);
  int p = reg_of(v);
  int lnil = new_label(), lend = new_label();
  flush_text();
  branch(EQ, p, ZERO, lnil);
  print_text(Print::struct_open);
  bool first = true;
  for (const Print::field& field : Print::fields(decls_.program.structs(), v.type.sname)) {
    if (!first) print_text(Print::field_separator);
    first = false;
    int f = new_vreg();
    emit_imm(LW, f, p, field.offset);
    if (field.how == Print::form::pointer)
      print_field_pointer(f);
    else
      print_scalar(in_reg(f, Type{}), field.how, nullptr);
  }
  print_text(Print::struct_close);
  flush_text();
  jump(lend);
  place_label(lnil);
  print_text(Print::nil_text);
  flush_text();
  place_label(lend);
}

// A pointer field: "<nil>" or its address in hexadecimal.
void Lowering::print_field_pointer(int f) {
  int fnil = new_label(), fend = new_label();
  flush_text();
  branch(EQ, f, ZERO, fnil);
  fn_.hex_used = true;
  fn_.string_id(Print::hex_digits);
  emit(Instr{PHEX, 0, -1, f});
  jump(fend);
  place_label(fnil);
  print_text(Print::nil_text);
  flush_text();
  place_label(fend);
}

// The values as the print plan of their types says.
void Lowering::print_all(const std::vector<Val>& vs, const std::vector<const expr*>& literals) {
  std::vector<Type> types;
  for (const Val& v : vs) types.push_back(v.type);
  for (const Print::item& i : Print::plan(types)) {
    if (i.is_text)
      print_text(i.text);
    else if (i.how == Print::form::structure)
      print_struct(vs[i.operand]);
    else
      print_scalar(vs[i.operand], i.how, literals[i.operand]);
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
    if (std::holds_alternative<Enil>(a->edesc) || std::holds_alternative<Estring>(a->edesc))
      vs.push_back(constant(0, type_of(*a)));  // printed as its text
    else
      vs.push_back(evaluate(*a));
    literals.push_back(a);
  }
  print_all(vs, literals);
}

}  // namespace Optimizer
