// Lowering: the function's frame of names and values (see lower.hpp).
#include "lower.hpp"

#include "../compile.hpp"

namespace Optimizer {

using namespace Kivast;
using Layout::of_typ;

void lower_function(const Declarations& decls, Function& f, const func_decl& fd, const Resolve::function_info& names,
                    const Support::stack_guard& guard) {
  Lowering(decls, f, names, guard).function(fd);
}

// The parameters are the first declarations (`_` declares none).
void Lowering::function(const func_decl& fd) {
  fn_.label = Compile::fun_label(fd.fname.name);
  result_types_ = decls_.program.results(fd.fname.name);
  vars_.assign(names_->variables().size(), Var{});
  uint32_t declared = 0;
  for (size_t k = 0; k < fd.params.size(); k++) {
    int v = new_vreg();
    emit(Instr{ARG, 0, v, -1, -1, int64_t(k)});
    if (fd.params[k].first.name != "_") bind(declared++, Var{v, of_typ(fd.params[k].second)});
  }
  block(fd.body);
  if (fn_.code.empty() || fn_.code.back().op != RET) {
    std::vector<Val> zeros(result_types_.size(), Val{-1, true, 0, {}});
    emit_return(std::move(zeros));
  }
  // the constants' loads after the parameters
  std::vector<Instr> loads;
  for (const auto& [r, k] : fn_.constants) loads.push_back(Instr{LI, 0, r, -1, -1, k, -1});
  fn_.code.insert(fn_.code.begin() + int64_t(fd.params.size()), loads.begin(), loads.end());
}

void Lowering::bind(uint32_t declaration, Var v) {
  if (declaration >= vars_.size()) unsupported("a declaration the names do not list");
  v.made = true;
  vars_[declaration] = v;
}

// The variable an identifier denotes.
const Lowering::Var& Lowering::lookup(const expr& ident) {
  const uint32_t* d = names_->declaration_of(ident);
  if (!d || *d >= vars_.size() || !vars_[*d].made) unsupported("an undeclared name");
  return vars_[*d];
}

// The register of a value: a constant gets the function's register for it
// (0 is $zero).
int Lowering::reg_of(const Val& v) {
  if (v.reg >= 0 || v.reg == ZERO) return v.reg;
  if (!v.is_const) unsupported("a value with neither a register nor a constant");
  if (v.value == 0) return ZERO;
  auto [it, fresh] = const_regs_.try_emplace(v.value, -1);
  if (fresh) {
    it->second = new_vreg();
    fn_.constants.emplace_back(it->second, v.value);
  }
  return it->second;
}

// Moves v into register d.
void Lowering::move_to(int d, const Val& v) {
  if (v.reg == d) return;
  if (v.is_const)
    emit_imm(LI, d, -1, v.value);
  else if (v.reg == ZERO)
    emit_imm(LI, d, -1, 0);
  else
    emit_op(MOV, d, v.reg, -1);
}

Val Lowering::zero_value(const Type& t) {
  if (t.k == Kind::string_) {
    int r = new_vreg();
    emit(Instr{LA, 0, r, -1, -1, 0, fn_.string_id("")});
    return in_reg(r, t);
  }
  if (t.k == Kind::none || t.k == Kind::nil) unsupported("a variable of no type");
  return constant(0, t);
}

// A new register holding a copy of register r.
int Lowering::copy_of(int r) {
  int c = new_vreg();
  emit_op(MOV, c, r, -1);
  return c;
}

}  // namespace Optimizer
