#include "values_objects/support/pointer_multimap.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

// Keys side by side (four to a home place) and keys 4 KB apart (the same
// place within their blocks), each with several values, so that runs of
// places are long, wrap around the end of the array and are closed up by
// removals in every position.
struct Keys {
  std::vector<int> dense = std::vector<int>(3000);
  std::vector<char> strided = std::vector<char>(4096 * 300);

  const int* Key(unsigned at) const {
    if (at < dense.size()) return &dense[at];
    return reinterpret_cast<const int*>(&strided[4096 * (at - dense.size())]);
  }
  unsigned Count() const { return static_cast<unsigned>(dense.size() + 300); }
};

using Model = std::map<const int*, std::multiset<int*>>;

// Takes every value of every key out, through Find_Any and Erase for every
// other key and through Take_Any for the rest, checking them against the
// model.
void Expect_Drains_As(Qv_Pointer_Multimap<int, int>& map, const Model& model) {
  bool taken = false;
  for (const auto& [key, values] : model) {
    std::multiset<int*> found;
    taken = !taken;
    if (taken) {
      while (int* value = map.Take_Any(key)) found.insert(value);
    } else {
      while (int* value = map.Find_Any(key)) {
        found.insert(value);
        map.Erase(key, value);
      }
    }
    ASSERT_EQ(found, values);
  }
}

// A random mix of insertions and removals, checked after each step against
// a map of sets, and drained in full now and then.
TEST(Pointer_Multimap, AgreesWithAMapOfSetsThroughRandomInsertionsAndErasures) {
  const Keys keys;
  std::vector<int> values(8);
  std::mt19937 random(11);
  for (int round = 0; round < 4; ++round) {
    Qv_Pointer_Multimap<int, int> map;
    Model model;
    for (int step = 0; step < 30000; ++step) {
      const int* key = keys.Key(random() % keys.Count());
      int* value = &values[random() % values.size()];
      auto& stored = model[key];
      if (random() % 5 < 2 && stored.count(value) != 0) {
        map.Erase(key, value);
        stored.erase(stored.find(value));
      } else {
        map.Insert(key, value);
        stored.insert(value);
      }
      int* any = map.Find_Any(key);
      ASSERT_EQ(any == nullptr, stored.empty()) << "step " << step;
      if (any != nullptr) {
        ASSERT_NE(stored.count(any), 0u) << "step " << step;
      }
    }
    Expect_Drains_As(map, model);
    for (unsigned at = 0; at < keys.Count(); ++at) EXPECT_EQ(map.Find_Any(keys.Key(at)), nullptr);
  }
}

// Erasing a pair that is not there, or taking from a key without pairs,
// leaves the others, also in an empty map.
TEST(Pointer_Multimap, ErasingAnAbsentPairChangesNothing) {
  int key = 0, other_key = 0, value = 0, other_value = 0;
  Qv_Pointer_Multimap<int, int> map;
  map.Erase(&key, &value);
  EXPECT_EQ(map.Find_Any(&key), nullptr);
  EXPECT_EQ(map.Take_Any(&key), nullptr);
  map.Insert(&key, &value);
  map.Erase(&key, &other_value);
  map.Erase(&other_key, &value);
  EXPECT_EQ(map.Find_Any(&key), &value);
  EXPECT_EQ(map.Find_Any(&other_key), nullptr);
  EXPECT_EQ(map.Take_Any(&other_key), nullptr);
  EXPECT_EQ(map.Take_Any(&key), &value);
  EXPECT_EQ(map.Find_Any(&key), nullptr);
}

}  // namespace
