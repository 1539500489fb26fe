// The pointer list: order under appends and inserts, removal of any node,
// and lookups.
#include <gtest/gtest.h>

#include <vector>

#include "windows_layer/drawonable/pointer_list.h"

namespace {

// Walks the forward links only, so the tail pointer and the count need checks of their own in the
// test.
std::vector<int*> Items(const Qv_Pointer_List& list) {
  std::vector<int*> items;
  for (Qv_Pointer_List::Node* node = list.Head(); node != nullptr; node = node->next) {
    items.push_back(static_cast<int*>(node->item));
  }
  return items;
}

TEST(Pointer_List, KeepsOrderThroughInsertsAndRemovals) {
  int a = 0, b = 0, c = 0, d = 0;
  Qv_Pointer_List list;
  EXPECT_EQ(list.Last(), nullptr);
  list.Append(&a);
  Qv_Pointer_List::Node* c_node = list.Append(&c);
  list.Insert_Before(c_node, &b);
  // A null position means the end of the list, so this insert acts as an append.
  list.Insert_Before(nullptr, &d);
  EXPECT_EQ(Items(list), (std::vector<int*>{&a, &b, &c, &d}));
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Last()->item, &d);
  EXPECT_EQ(list.Find(&b)->next, c_node);
  // The three removals take the head, a middle node and the tail in turn, since each mends
  // different links. Only b is left, and removing null afterwards must leave the count at 1.
  list.Remove(list.Find(&a));
  list.Remove(c_node);
  list.Remove(list.Last());
  EXPECT_EQ(Items(list), (std::vector<int*>{&b}));
  EXPECT_EQ(list.Find(&c), nullptr);
  list.Remove(nullptr);
  EXPECT_EQ(list.Count(), 1);
  list.Clear();
  EXPECT_TRUE(list.Is_Empty());
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
