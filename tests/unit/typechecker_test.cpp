// The fmt rule on a tree the parser cannot make.
#include <gtest/gtest.h>

#include <memory>

#include "frontend/kivast.hpp"
#include "typing/typechecker.hpp"

// A print counts for the fmt rule wherever it is in a body, also in the left
// side of the assignment inside a declaration without type, which the
// checker does not type (the parser puts only the declared names there).
TEST(TypecheckerProg, PrintInTheTargetsOfADeclarationCountsForFmt) {
  using namespace Kivast;
  program p;
  p.pool = std::make_shared<node_pool>();
  node_pool& pool = *p.pool;
  location loc{};
  expr_ptr none[1] = {};
  expr_ptr print = pool.make_expr(Eprint{pool.make_list(none, 0)}, loc);
  expr_ptr one = pool.make_expr(Eint{1}, loc);
  expr_ptr lhs[] = {print}, rhs[] = {one};
  instr_ptr assign[] = {pool.make_instr(Iassign{pool.make_list(lhs, 1), pool.make_list(rhs, 1)}, loc)};
  ident ids[] = {ident{loc, str_ref("_")}};
  instr_ptr body[] = {pool.make_instr(Ivar{pool.make_list(ids, 1), nullptr, pool.make_list(assign, 1)}, loc)};
  p.decls.push_back(Dfunc{func_decl{ident{loc, str_ref("main")}, {}, {}, pool.make_list(body, 1)}});
  p.imports_fmt = true;
  EXPECT_NO_THROW(Typechecker::prog(p));
  p.imports_fmt = false;
  try {
    Typechecker::prog(p);
    ADD_FAILURE() << "no error";
  } catch (const Typechecker::Error& e) {
    EXPECT_EQ(e.msg, "fmt.Print used but import \"fmt\" not declared");
  }
}
