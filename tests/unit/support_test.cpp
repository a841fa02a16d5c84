// The shared tables: the last declaration of a name counting, the scopes of
// a body, and the side table keyed by node.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/last_by_name.hpp"
#include "support/node_map.hpp"
#include "support/scoped_names.hpp"

namespace {

// The values are kept whole (a value that owns memory survives the sort and
// the pruning), the last one of each name wins, with or without the index.
TEST(LastByName, KeepsTheLastWholeValueOfEachName) {
  for (bool index : {true, false}) {
    Support::last_by_name<std::vector<int>> t;
    t.add("b", {1});
    t.add("a", {2, 2});
    t.add("b", {3, 3, 3});
    t.add("c", {4});
    t.seal(index);
    ASSERT_EQ(t.items().size(), 3u);
    EXPECT_EQ(t.items()[0].first, "a");
    EXPECT_EQ(*t.find("a"), (std::vector<int>{2, 2}));
    EXPECT_EQ(*t.find("b"), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(*t.find("c"), (std::vector<int>{4}));
    EXPECT_EQ(t.find("d"), nullptr);
  }
}

// Inner scopes hide and bring back; a new body forgets the old one's names.
TEST(ScopedNames, ScopesNestAndBodiesStartEmpty) {
  Support::scoped_names<std::optional<int>> s;
  s.clear();
  s.bind(s.get("x"), 1);
  size_t m = s.mark();
  s.bind(s.get("x"), 2);
  s.bind(s.get("y"), 3);
  EXPECT_EQ(*s.find("x")->bound, 2);
  s.restore(m);
  EXPECT_EQ(*s.find("x")->bound, 1);
  EXPECT_FALSE(s.find("y")->bound);
  EXPECT_EQ(s.met().size(), 2u);
  s.clear();
  EXPECT_EQ(s.find("x"), nullptr);
  EXPECT_TRUE(s.met().empty());
}

// Many nodes, cleared and refilled: every value is found, nothing stale.
TEST(NodeMap, FindsEveryNodeAcrossClears) {
  std::vector<int> nodes(5000);
  Support::node_map<int> m;
  for (int round = 0; round < 3; round++) {
    m.clear();
    for (int k = round; k < 5000; k += 2) m[&nodes[size_t(k)]] = k;
    for (int k = 0; k < 5000; k++) {
      const int* v = m.find(&nodes[size_t(k)]);
      if ((k - round) % 2 == 0 && k >= round) {
        ASSERT_TRUE(v);
        EXPECT_EQ(*v, k);
      } else {
        EXPECT_EQ(v, nullptr);
      }
    }
  }
}

}  // namespace
