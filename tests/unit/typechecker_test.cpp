// The checker's persistent map: old versions stay intact (also when a map is
// given up as it is added to, which reuses its unshared nodes), keys come out
// in byte order, and the tree stays balanced under sorted insertion.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "typing/env.hpp"

using Typechecker::Env;

namespace {

std::vector<std::pair<std::string, int>> bindings(const Env<int>& e) {
  std::vector<std::pair<std::string, int>> out;
  e.iter([&](const std::string& k, int v) { out.emplace_back(k, v); });
  return out;
}

}  // namespace

TEST(TypecheckerEnv, AddingLeavesTheOldMapUnchanged) {
  Env<int> empty;
  Env<int> a = empty.add("x", 1);
  Env<int> b = a.add("y", 2);
  Env<int> c = b.add("x", 3);
  EXPECT_EQ(empty.find("x"), nullptr);
  EXPECT_EQ(bindings(a), (std::vector<std::pair<std::string, int>>{{"x", 1}}));
  EXPECT_EQ(bindings(b), (std::vector<std::pair<std::string, int>>{{"x", 1}, {"y", 2}}));
  EXPECT_EQ(bindings(c), (std::vector<std::pair<std::string, int>>{{"x", 3}, {"y", 2}}));
  EXPECT_FALSE(b.contains("z"));
}

TEST(TypecheckerEnv, IteratesInByteOrder) {
  Env<int> e;
  const std::vector<std::string> keys = {"b", "_", "a", "B", "ab", "\xc3\xa9", "a0", "Z", ""};
  for (size_t i = 0; i < keys.size(); i++) e = e.add(keys[i], int(i));
  std::vector<std::string> order;
  e.iter([&](const std::string& k, int) { order.push_back(k); });
  EXPECT_EQ(order, (std::vector<std::string>{"", "B", "Z", "_", "a", "a0", "ab", "b", "\xc3\xa9"}));
}

TEST(TypecheckerEnv, StaysBalancedAndFindsEveryKey) {
  Env<int> up, down;
  const int n = 100000;
  for (int i = 0; i < n; i++) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "k%06d", i);
    up = up.add(buf, i);
    std::snprintf(buf, sizeof buf, "k%06d", n - 1 - i);
    down = down.add(buf, i);
  }
  EXPECT_LE(up.height(), 23);  // the most for 10^5 keys in an AVL tree
  EXPECT_LE(down.height(), 23);
  int count = 0, last = -1;
  bool sorted = true;
  up.iter([&](const std::string&, int v) {
    sorted = sorted && v == last + 1;
    last = v;
    count++;
  });
  EXPECT_TRUE(sorted);
  EXPECT_EQ(count, n);
  ASSERT_NE(down.find("k000000"), nullptr);
  EXPECT_EQ(*down.find("k000000"), n - 1);
}

// Random adds, some on a kept copy and some on a map given up, against a
// std::map model of every kept version.
TEST(TypecheckerEnv, KeptVersionsSurviveAddsThatReuseNodes) {
  std::mt19937 rng(7);
  Env<int> cur;
  std::map<std::string, int> model;
  std::vector<std::pair<Env<int>, std::map<std::string, int>>> kept;
  for (int step = 0; step < 20000; step++) {
    std::string key = "k" + std::to_string(rng() % 500);
    int value = step;
    unsigned how = rng() % 40;
    if (how == 0) {
      kept.emplace_back(cur, model);
      cur = std::move(cur).add(key, value);
    } else if (how < 10) {
      cur = cur.add(key, value);
    } else {
      cur = std::move(cur).add(key, value);
    }
    model[key] = value;
  }
  kept.emplace_back(cur, model);
  for (const auto& [env, expected] : kept) {
    std::map<std::string, int> got;
    env.iter([&](const std::string& k, int v) { got[k] = v; });
    ASSERT_EQ(got, expected);
    ASSERT_LE(env.height(), 12);  // the most for 500 keys in an AVL tree
  }
}
