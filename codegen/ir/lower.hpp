// Lowering: one function's tree to IR (ir.hpp).
//
// Constants are folded as the values are made (a Val is a register or a
// constant); a constant that needs a register gets one register for the
// whole function, loaded once at its start (Function::constants). Small
// functions that make no call (Declarations::inlined) are lowered in place
// of their calls. A comparison that decides a branch becomes the branch
// itself; a print becomes inline system calls, its constant text merged.
//
// The order of evaluation is Go's: the calls of a statement (and the && and
// || operators, which may skip their right side) are made first, depth
// first and left to right, each call's other operands read just before it;
// the remaining reads of the statement follow. `calls_first` makes the
// calls and keeps their results in `call_results_`; `evaluate` makes the
// reads, taking the calls' values from there.
//
// The recursion goes as deep as the source nests, checked by the stack
// guard (Failure("nesting too deep") when the stack runs out). Anything not
// handled raises Unsupported (ir.hpp).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "../../frontend/kivast.hpp"
#include "../../support/stack_guard.hpp"
#include "../print_plan.hpp"
#include "declarations.hpp"
#include "ir.hpp"

namespace Optimizer {

// Lowers fd, whose names and types are `names`, into f (empty), checking
// the depth against guard.
void lower_function(const Declarations& decls, Function& f, const Kivast::func_decl& fd,
                    const Resolve::function_info& names, const Support::stack_guard& guard);

class Lowering {
 public:
  Lowering(const Declarations& decls, Function& f, const Resolve::function_info& names,
           const Support::stack_guard& guard)
      : decls_(decls), fn_(f), guard_(guard), names_(&names) {}
  void function(const Kivast::func_decl& fd);

 private:
  // A variable: a register, or a constant (a parameter of an inlined call
  // that the body never assigns, given a constant argument).
  struct Var {
    int reg = -1;
    Type type;
    bool is_const = false;
    int64_t value = 0;
    bool made = false;  // its declaration has been lowered
  };
  // An inlined call being lowered: its returns set `results` and jump to
  // `end_label`.
  struct InlineContext {
    const std::vector<int>& results;
    int end_label;
  };
  // A branch condition: a cc b (b possibly ZERO).
  struct BranchTest {
    CC cc;
    int a, b;
  };
  // The target of an assignment: a variable, or the field at field_offset
  // of the structure that `base` (read into register base_value) points to.
  struct Target {
    const Var* var = nullptr;
    const Kivast::expr* base = nullptr;
    Val base_value;
    int64_t field_offset = 0;
    Type type;
  };

  const Declarations& decls_;
  Function& fn_;
  const Support::stack_guard& guard_;
  std::vector<Type> result_types_;  // of the function (or inlined call) being lowered
  // the names and types of the body being lowered (the function's, or an
  // inlined callee's), and its variables by declaration (see Resolve)
  const Resolve::function_info* names_;
  std::vector<Var> vars_;
  // the values of the calls (and &&, || and prints) a statement made first
  std::unordered_map<const Kivast::expr*, std::vector<Val>> call_results_;
  std::unordered_map<int64_t, int> const_regs_;  // constant -> its register
  std::string pending_text_;  // constant text still to print
  // A register for the result of the next call when it is inlined (the
  // variable a statement assigns it to).
  int result_hint_ = -1;
  const InlineContext* inlining_ = nullptr;  // the inlined call being lowered, if any

  // ---- lower.cpp: instructions, scopes, values ----
  int new_vreg() { return fn_.vreg_count++; }
  int new_label() { return fn_.label_count++; }
  void emit(const Instr& i) { fn_.code.push_back(i); }
  void emit_op(Op o, int d, int a, int b) { emit(Instr{o, 0, d, a, b, 0, -1}); }
  void emit_imm(Op o, int d, int a, int64_t k) { emit(Instr{o, 0, d, a, -1, k, -1}); }
  void place_label(int l) { emit(Instr{LABEL, 0, -1, -1, -1, 0, l}); }
  void jump(int l) { emit(Instr{JMP, 0, -1, -1, -1, 0, l}); }
  void branch(CC c, int a, int b, int l) { emit(Instr{BR, c, -1, a, b, 0, l}); }

  void bind(uint32_t declaration, Var v);
  const Var& lookup(const Kivast::expr& ident);
  // The type of an expression of the body being lowered.
  Type type_of(const Kivast::expr& e) const { return names_->type_of(e); }

  int reg_of(const Val& v);
  int dest(int hint) { return hint >= 0 ? hint : new_vreg(); }
  // A value in a register, a constant; evaluate gives it the type of its
  // expression (Resolve::function_info::type_of).
  static Val in_reg(int r, Type t = {}) { return Val{r, false, 0, t}; }
  static Val constant(int64_t k, Type t = {}) { return Val{-1, true, k, t}; }
  void move_to(int d, const Val& v);
  Val zero_value(const Type& t);
  int copy_of(int r);

  // ---- lower_expr.cpp: expressions ----
  bool pure(const Kivast::expr& e);
  void calls_first(const Kivast::expr& e);
  std::vector<Val> call(const Kivast::Ecall& c);
  void inline_body(const Kivast::func_decl& fd, const InlineInfo& info, const std::vector<Val>& args,
                   const std::vector<int>& results);
  void bind_inline_param(uint32_t declaration, Type t, const Val& arg, bool assigned);
  Val logical(const Kivast::Ebinop& b);
  Val evaluate(const Kivast::expr& e, int hint = -1);
  Val value_of(const Kivast::expr& e, int hint);
  Val field_read(const Kivast::Edot& d, int hint);
  Val allocation(const Kivast::Enew& n, int hint);
  Val unary(const Kivast::Eunop& u, int hint);
  Val binary(const Kivast::Ebinop& b, int hint);
  Val arithmetic(Kivast::binop op, Val l, Val r, int hint);
  Val product(Val l, Val r, int hint);

  // ---- lower_cond.cpp: comparisons and branches ----
  BranchTest branch_test(Kivast::binop op, const Val& l, const Val& r);
  BranchTest less_test(const Val& l, const Val& r);
  static bool fold_comparison(Kivast::binop op, int64_t a, int64_t b);
  Val comparison_value(Kivast::binop op, Val l, Val r, int hint);
  int equality_operand(Val l, Val r);
  bool low_bits_test(const Kivast::Ebinop& b, bool when, int l);
  void jump_if(const Kivast::expr& e, bool when, int l);
  void jump_if_logical(const Kivast::Ebinop& b, bool when, int l);
  void jump_if_comparison(const Kivast::expr& e, const Kivast::Ebinop& b, bool when, int l);

  // ---- lower_print.cpp: printing ----
  void print_text(std::string_view s);
  void flush_text();
  void print_scalar(const Val& v, Print::form how, const Kivast::expr* literal);
  void print_struct(const Val& v);
  void print_field_pointer(int p);
  void print_all(const std::vector<Val>& vs, const std::vector<const Kivast::expr*>& literals);
  void print(const Kivast::Eprint& p);

  // ---- lower_stmt.cpp: statements ----
  void block(const Kivast::instr_list& l);
  void statement(const Kivast::instr& i);
  void if_stmt(const Kivast::Iif& x);
  void for_stmt(const Kivast::Ifor& x);
  void expr_stmt(const Kivast::Iexpr& x);
  Target target_of(const Kivast::expr& e);
  void read_base(Target& t, const Kivast::expr& e);
  void store(const Target& t, const Val& v);
  const Kivast::Ecall* multi_result_call(const Kivast::expr_list& rhs) const;
  void assign(const Kivast::Iassign& a);
  void assign_multi_call(std::vector<Target>& ts, const Kivast::Iassign& a, const Kivast::Ecall& c);
  void assign_one(Target& t, const Kivast::Iassign& a);
  void assign_parallel(std::vector<Target>& ts, const Kivast::Iassign& a);
  void copy_overwritten_bases(std::vector<Target>& ts);
  void step(const Kivast::expr& e, int64_t delta);
  void var_decl(const Kivast::instr& i, const Kivast::Ivar& v, bool one_by_one);
  uint32_t first_declared(const Kivast::instr& i) const;
  void var_typed(const Kivast::instr& i, const Kivast::Ivar& v, const Kivast::Iassign* init, bool one_by_one);
  void var_short(const Kivast::instr& i, const Kivast::Ivar& v, const Kivast::Iassign& init, bool one_by_one);
  void emit_return(std::vector<Val> vs);
  void return_stmt(const Kivast::Ireturn& r);
  void return_inline(const std::vector<Val>& vs);
};

}  // namespace Optimizer
