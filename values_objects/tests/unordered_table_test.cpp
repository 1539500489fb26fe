#include "values_objects/support/unordered_table.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Number keys; every value that leaves the table is counted.
int released = 0;
struct Counted_Numbers {
  static bool Matches(uint32_t stored, uint32_t wanted) { return stored == wanted; }
  static int Missing() { return -1; }
  static void Release(int&) { ++released; }
};

// A random mix of sets, replacements and removals, checked after each step
// against a map: the table grows its index many times over, reuses the
// places of removed entries and keeps every other entry findable.
TEST(Unordered_Table, AgreesWithAMapThroughRandomSetsAndRemovals) {
  released = 0;
  Qv_Unordered_Table<uint32_t, int, Counted_Numbers> table;
  std::map<uint32_t, int> model;
  int expected_releases = 0;
  std::mt19937 random(7);
  for (int step = 0; step < 20000; ++step) {
    // Dense keys at first, so that neighbours share index chains; wider later.
    const uint32_t key = std::uniform_int_distribution<uint32_t>(0, step < 10000 ? 3000 : 1000000)(random);
    if (random() % 3 == 0) {
      expected_releases += static_cast<int>(model.erase(key));
      table.Remove(key);
    } else {
      expected_releases += model.count(key) != 0 ? 1 : 0;
      model[key] = step;
      table.Set(key, step);
    }
    if (step % 1000 == 0) {
      for (const auto& [stored, value] : model) ASSERT_EQ(table.Get(stored), value) << "key " << stored;
    }
    ASSERT_EQ(table.Get(key), model.count(key) != 0 ? model[key] : -1) << "step " << step;
    ASSERT_EQ(table.Entry_Count(), model.size());
  }
  EXPECT_EQ(released, expected_releases);
}

struct Texts {
  static bool Matches(const char* stored, const char* wanted) { return std::string(stored) == wanted; }
  static int Missing() { return -1; }
  static void Release(int&) {}
};

// Names made one after another ("node_0", "node_1", ...) fall into
// neighbouring index slots. Half of them go, oldest first, newest first or
// every other one; the rest stay findable, and names set again take the
// freed places.
TEST(Unordered_Table, GeneratedNamesRemovedInAnyOrder) {
  constexpr int count = 5000;
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("node_" + std::to_string(i));
  const std::vector<std::vector<int>> removals = [] {
    std::vector<int> oldest, newest, every_other;
    for (int i = 0; i < count / 2; ++i) {
      oldest.push_back(i);
      newest.push_back(count - 1 - i);
      every_other.push_back(2 * i);
    }
    return std::vector<std::vector<int>>{oldest, newest, every_other};
  }();
  for (const std::vector<int>& removal : removals) {
    Qv_Unordered_Table<const char*, int, Texts> table;
    for (int i = 0; i < count; ++i) table.Set(names[i].c_str(), i);
    std::vector<bool> removed(count, false);
    for (int i : removal) {
      table.Remove(names[i].c_str());
      removed[i] = true;
    }
    EXPECT_EQ(table.Entry_Count(), static_cast<uint32_t>(count / 2));
    for (int i = 0; i < count; ++i) ASSERT_EQ(table.Get(names[i].c_str()), removed[i] ? -1 : i) << names[i];
    for (int i : removal) table.Set(names[i].c_str(), -i);
    EXPECT_EQ(table.Entry_Count(), static_cast<uint32_t>(count));
    for (int i = 0; i < count; ++i) ASSERT_EQ(table.Get(names[i].c_str()), removed[i] ? -i : i) << names[i];
  }
}

}  // namespace
