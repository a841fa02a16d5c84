// The checker's maps of names: the scope table against a model made of a
// stack of std::map scopes (shadowing, leaving scopes, starting new bodies,
// growth in the middle of a body), and the read-mostly name map. Then the
// fmt rule on a tree the parser cannot make.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "frontend/kivast.hpp"
#include "typing/env.hpp"
#include "typing/typechecker.hpp"

using Typechecker::name_map;
using Typechecker::scope_table;

namespace {

struct uses {
  int count = 0;
};

// The innermost binding of key in a stack of scopes, or nullptr.
const int* model_find(const std::vector<std::map<std::string, int>>& scopes, const std::string& key) {
  for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
    auto f = it->find(key);
    if (f != it->end()) return &f->second;
  }
  return nullptr;
}

}  // namespace

TEST(TypecheckerScopes, InnerBindingsHideOuterOnesUntilTheScopeEnds) {
  scope_table<int, uses> t;
  t.reset();
  t.bind("x", 1);
  size_t m = t.mark();
  t.bind("x", 2);
  t.bind("y", 3);
  t.bind("x", 4);
  EXPECT_EQ(*t.find("x"), 4);
  EXPECT_EQ(*t.find("y"), 3);
  t.restore(m);
  EXPECT_EQ(*t.find("x"), 1);
  EXPECT_EQ(t.find("y"), nullptr);
  EXPECT_EQ(t.find("z"), nullptr);
  // y stays a known name, unbound, with its payload.
  t.info("y").count = 5;
  t.reset();
  EXPECT_EQ(t.find("x"), nullptr);
  EXPECT_EQ(t.info("y").count, 0);
  EXPECT_EQ(t.records().size(), 1u);
}

TEST(TypecheckerScopes, RecordsInFirstUseOrderWithTheirPayloads) {
  scope_table<int, uses> t;
  t.reset();
  t.info("b").count++;
  t.bind("a", 1);
  t.info("b").count++;
  t.bind("", 2);  // an empty name is a name like any other
  ASSERT_EQ(t.records().size(), 3u);
  EXPECT_EQ(t.records()[0].name, "b");
  EXPECT_EQ(t.records()[0].info.count, 2);
  EXPECT_EQ(t.records()[1].name, "a");
  EXPECT_EQ(t.records()[2].name, "");
  EXPECT_EQ(*t.find(""), 2);
}

// Random binds, scope entries and exits, and new bodies, with enough names in
// some bodies to grow the table while scopes are open.
TEST(TypecheckerScopes, MatchesAStackOfMaps) {
  std::mt19937 rng(11);
  scope_table<int, uses> t;
  std::vector<std::string> keys;
  for (int i = 0; i < 3000; i++) keys.push_back("v" + std::to_string(i));
  for (int body = 0; body < 40; body++) {
    t.reset();
    std::vector<std::map<std::string, int>> scopes(1);
    std::vector<size_t> marks;
    size_t names = body % 5 == 0 ? keys.size() : 20;
    for (int step = 0; step < 20000; step++) {
      unsigned how = rng() % 100;
      const std::string& key = keys[rng() % names];
      if (how < 50) {
        t.bind(key, step);
        scopes.back()[key] = step;
      } else if (how < 55) {
        marks.push_back(t.mark());
        scopes.emplace_back();
      } else if (how < 60 && !marks.empty()) {
        t.restore(marks.back());
        marks.pop_back();
        scopes.pop_back();
      } else {
        const int* want = model_find(scopes, key);
        const int* got = t.find(key);
        ASSERT_EQ(got == nullptr, want == nullptr) << key;
        if (want) {
          ASSERT_EQ(*got, *want) << key;
        }
      }
    }
    for (const std::string& key : keys) {
      const int* want = model_find(scopes, key);
      const int* got = t.find(key);
      ASSERT_EQ(got == nullptr, want == nullptr) << key;
      if (want) {
        ASSERT_EQ(*got, *want) << key;
      }
    }
  }
}

TEST(TypecheckerNameMap, LaterValuesReplaceEarlierOnes) {
  name_map<int> m;
  EXPECT_EQ(m.find("a"), nullptr);
  std::vector<std::string> keys;
  for (int i = 0; i < 10000; i++) keys.push_back("k" + std::to_string(i));
  for (int i = 0; i < 10000; i++) m.insert(keys[i], i);
  for (int i = 0; i < 10000; i += 2) m.insert(keys[i], -i);
  EXPECT_EQ(m.size(), 10000u);
  for (int i = 0; i < 10000; i++) {
    ASSERT_NE(m.find(keys[i]), nullptr);
    EXPECT_EQ(*m.find(keys[i]), i % 2 ? i : -i);
  }
  EXPECT_FALSE(m.contains("k10000"));
  ASSERT_EQ(m.entries().size(), 10000u);
  EXPECT_EQ(m.entries()[0].name, "k0");
  EXPECT_EQ(m.entries()[9999].name, "k9999");
}

// Sorting orders by the unsigned bytes of the whole name (also past the
// first eight) and keeps every binding findable.
TEST(TypecheckerNameMap, SortsByNameAndStillFinds) {
  name_map<int> m;
  const std::vector<std::string> keys = {"b", "_", "a", "B", "ab", "\xc3\xa9", "a0", "Z", "",
                                         "abcdefgh2", "abcdefgh10", "abcdefgh", "abcdefg"};
  for (size_t i = 0; i < keys.size(); i++) m.insert(keys[i], int(i));
  m.sort_by_name();
  std::vector<std::string> order;
  for (const auto& e : m.entries()) order.emplace_back(e.name);
  EXPECT_EQ(order, (std::vector<std::string>{"", "B", "Z", "_", "a", "a0", "ab", "abcdefg", "abcdefgh",
                                             "abcdefgh10", "abcdefgh2", "b", "\xc3\xa9"}));
  for (size_t i = 0; i < keys.size(); i++) {
    ASSERT_NE(m.find(keys[i]), nullptr) << keys[i];
    EXPECT_EQ(*m.find(keys[i]), int(i));
  }
}

TEST(TypecheckerNames, ByteOrderIsUnsigned) {
  using Typechecker::name_less;
  EXPECT_TRUE(name_less("", "a"));
  EXPECT_TRUE(name_less("B", "_"));
  EXPECT_TRUE(name_less("a", "a0"));
  EXPECT_TRUE(name_less("ab", "b"));
  EXPECT_TRUE(name_less("z", "\xc3\xa9"));
  EXPECT_FALSE(name_less("a", "a"));
}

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
