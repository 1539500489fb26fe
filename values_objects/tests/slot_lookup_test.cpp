// Finding slots in objects of every size: few records (scanned), many
// (indexed), and objects whose record count crosses between the two as
// slots are added and removed, checked against a model of what each object
// of a prototype chain sees; and the cache of inherited answers across
// every change that can alter one.
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "values_objects/objects/object.h"
#include "values_objects/tests/object_test_support.h"

namespace object_tests {
namespace {

using quarvel_tests::PrintTo;

// The int a read gave, or -1 for an error value.
int Number(const Qv_Value& read) { return read.Is_Not_Error() ? int(read) : -1; }

struct Lookup_Workload {
  const char* name;
  int key_count;   // keys the operations choose from
  int operations;  // adds and removals, each followed by reads
  // Keys that are all equal modulo 64, so that the objects' key filters
  // pass every one of them and only the search itself tells them apart.
  bool one_filter_bit;
};

using Slot_Lookup_Rules = Object_Test;

class Slot_Lookup : public Object_Test, public testing::WithParamInterface<Lookup_Workload> {
 protected:
  // The chain prototype, middle, bottom: level 0, 1, 2.
  void SetUp() override {
    Object_Test::SetUp();
    chain = {prototype, prototype.Create(), Qv_Object()};
    chain[2] = chain[1].Create();
  }

  // The value the object at the level sees for the key, and the level that
  // holds it (-1: missing).
  std::pair<int, int> Expected(int level, Qv_Slot_Key key) const {
    for (int holder = level; holder >= 0; --holder) {
      auto found = own[holder].find(key);
      if (found != own[holder].end()) return {found->second, holder};
    }
    return {0, -1};
  }

  void Expect_Read(int level, Qv_Slot_Key key) const {
    const auto [value, holder] = Expected(level, key);
    const Qv_Value& read = chain[level].Get(key, Qv_Get_Errors_As_Values);
    if (holder < 0) {
      EXPECT_EQ(read.Type(), Qv_MISSING_SLOT_ERROR_ID) << "level " << level << " key " << key;
      EXPECT_FALSE(chain[level].Get_Slot_Locale(key).Valid());
    } else {
      EXPECT_EQ(Number(read), value) << "level " << level << " key " << key;
      EXPECT_EQ(chain[level].Get_Slot_Locale(key), chain[holder]) << "level " << level << " key " << key;
    }
  }

  std::vector<Qv_Object> chain;
  std::map<Qv_Slot_Key, int> own[3];  // the records each level holds, by key
};

TEST_P(Slot_Lookup, EveryObjectOfAChainSeesTheNearestRecord) {
  const Lookup_Workload& workload = GetParam();
  std::vector<Qv_Slot_Key> keys;
  for (int i = 0; static_cast<int>(keys.size()) < workload.key_count; ++i) {
    const Qv_Slot_Key key = Key((std::string(workload.name) + "_" + std::to_string(i)).c_str());
    if (!workload.one_filter_bit || key % 64 == 7) keys.push_back(key);
  }
  std::mt19937 random(20261227);
  auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
  for (int step = 0; step < workload.operations; ++step) {
    const int level = pick(3);
    const Qv_Slot_Key key = keys[static_cast<std::size_t>(pick(workload.key_count))];
    // Adds outnumber removals at first, so that the objects grow large, and
    // removals win later, so that they shrink again.
    const bool growing = step < workload.operations / 2;
    if (pick(10) < (growing ? 7 : 3)) {
      chain[level].Set(key, step, Qv_Set_May_Create);
      own[level][key] = step;
    } else {
      chain[level].Remove_Slot(key);
      own[level].erase(key);
    }
    for (int read = 0; read < 4; ++read) Expect_Read(pick(3), keys[static_cast<std::size_t>(pick(workload.key_count))]);
    if (step % 50 == 0 || step == workload.operations - 1) {
      for (int checked = 0; checked < 3; ++checked) {
        for (Qv_Slot_Key every : keys) Expect_Read(checked, every);
      }
    }
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Slot_Lookup,
                         testing::Values(Lookup_Workload{"FewKeys", 12, 400, false},
                                         Lookup_Workload{"FewKeysOfOneFilterBit", 12, 400, true},
                                         Lookup_Workload{"AroundTheIndexSize", 26, 1500, false},
                                         Lookup_Workload{"AroundTheIndexSizeOfOneFilterBit", 26, 1500, true},
                                         Lookup_Workload{"ManyKeys", 300, 4000, false}),
                         quarvel_tests::Row_Name());

// LOCAL records stay with their object whatever its size: for each count of
// records, every third one LOCAL, the instance sees the others, and its own
// record of a LOCAL key.
TEST_F(Slot_Lookup_Rules, LocalRecordsAreHiddenFromInstancesAtEverySize) {
  std::vector<Qv_Slot_Key> keys;
  for (int i = 0; i < 70; ++i) keys.push_back(Key(("RULED_" + std::to_string(i)).c_str()));
  Qv_Object instance = prototype.Create();
  for (int count = 1; count <= 70; ++count) {
    const Qv_Slot_Key added = keys[static_cast<std::size_t>(count - 1)];
    prototype.Add(added, count);
    if (count % 3 == 0) prototype.Set_Inherit_Rule(added, LOCAL);
    if (count % 6 == 0) instance.Add(added, -count);
    for (int i = 0; i < count; ++i) {
      const Qv_Slot_Key key = keys[static_cast<std::size_t>(i)];
      const int number = i + 1;
      EXPECT_EQ(Number(prototype.Get(key, Qv_Get_Errors_As_Values)), number) << count << " records, key " << i;
      const Qv_Value& seen = instance.Get(key, Qv_Get_Errors_As_Values);
      if (number % 6 == 0) {
        EXPECT_EQ(Number(seen), -number) << count << " records, key " << i;
      } else if (number % 3 == 0) {
        EXPECT_EQ(seen.Type(), Qv_MISSING_SLOT_ERROR_ID) << count << " records, key " << i;
      } else {
        EXPECT_EQ(Number(seen), number) << count << " records, key " << i;
      }
    }
    if (HasFailure()) return;
  }
}

// Reads of inherited slots are answered from a cache of the prototypes'
// records. Each change that can alter such an answer comes between two
// reads through the same objects: a chain top, middle, bottom, and an other
// prototype whose instances may take the middle's place once it is freed.
struct Chain {
  Qv_Object top;
  Qv_Object middle;
  Qv_Object bottom;
  Qv_Object other;
};

struct Cache_Change {
  const char* name;
  void (*set_up)(Chain& chain, Qv_Slot_Key key);
  // Makes the change; returns the object to read again (the bottom or one
  // made in its place).
  Qv_Object (*change)(Chain& chain, Qv_Slot_Key key);
  int before;  // -1: missing
  int after;
};

class Inherited_Lookup_Cache : public Object_Test, public testing::WithParamInterface<Cache_Change> {};

TEST_P(Inherited_Lookup_Cache, AnswersFollowEveryChangeBetweenReads) {
  const Cache_Change& row = GetParam();
  const Qv_Slot_Key key = Key("CACHED");
  Chain chain{prototype, prototype.Create(), Qv_Object(), Qv_Root_Object.Create("Other_Prototype")};
  chain.bottom = chain.middle.Create();
  chain.other.Add(key, 40);
  // Records enough in the middle for its index, so that the change meets
  // both kinds of search on the way up.
  for (int i = 0; i < 20; ++i) chain.middle.Add(Key(("CACHE_FILLER_" + std::to_string(i)).c_str()), i);
  row.set_up(chain, key);
  for (int read = 0; read < 2; ++read) EXPECT_EQ(Number(chain.bottom.Get(key, Qv_Get_Errors_As_Values)), row.before);
  const Qv_Object read_again = row.change(chain, key);
  EXPECT_EQ(Number(read_again.Get(key, Qv_Get_Errors_As_Values)), row.after);
  chain.other.Destroy();
}

void Top_Holds_It(Chain& chain, Qv_Slot_Key key) { chain.top.Add(key, 10); }
void Top_And_Middle_Hold_It(Chain& chain, Qv_Slot_Key key) {
  chain.top.Add(key, 10);
  chain.middle.Set(key, 20, Qv_Set_May_Create);
}
void Top_Holds_It_Locally(Chain& chain, Qv_Slot_Key key) {
  chain.top.Add(key, 10);
  chain.top.Set_Inherit_Rule(key, LOCAL);
}
void Nobody_Holds_It(Chain&, Qv_Slot_Key) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, Inherited_Lookup_Cache,
    testing::Values(
        Cache_Change{"RecordAddedToTheMiddle", Top_Holds_It,
                     [](Chain& chain, Qv_Slot_Key key) {
                       chain.middle.Set(key, 20, Qv_Set_May_Create);
                       return chain.bottom;
                     },
                     10, 20},
        Cache_Change{"RecordAddedToTheTopOfAMissingSlot", Nobody_Holds_It,
                     [](Chain& chain, Qv_Slot_Key key) {
                       chain.top.Add(key, 10);
                       return chain.bottom;
                     },
                     -1, 10},
        Cache_Change{"RecordRemovedFromTheMiddle", Top_And_Middle_Hold_It,
                     [](Chain& chain, Qv_Slot_Key key) {
                       chain.middle.Remove_Slot(key);
                       return chain.bottom;
                     },
                     20, 10},
        Cache_Change{"RecordRemovedFromTheTop", Top_Holds_It,
                     [](Chain& chain, Qv_Slot_Key key) {
                       chain.top.Remove_Slot(key);
                       return chain.bottom;
                     },
                     10, -1},
        Cache_Change{"RuleMadeLocal", Top_Holds_It,
                     [](Chain& chain, Qv_Slot_Key key) {
                       chain.top.Set_Inherit_Rule(key, LOCAL);
                       return chain.bottom;
                     },
                     10, -1},
        Cache_Change{"RuleMadeInheritedAgain", Top_Holds_It_Locally,
                     [](Chain& chain, Qv_Slot_Key key) {
                       chain.top.Set_Inherit_Rule(key, INHERIT);
                       return chain.bottom;
                     },
                     -1, 10},
        Cache_Change{"MiddleDestroyedAndItsPlaceTakenByAnotherPrototypesInstance", Top_Holds_It,
                     [](Chain& chain, Qv_Slot_Key) {
                       const void* old_place = chain.middle.Data();
                       chain.middle.Destroy();
                       // Object data is reused last freed first: the new
                       // middle lies where the old one did.
                       Qv_Object new_middle = chain.other.Create();
                       EXPECT_EQ(new_middle.Data(), old_place);
                       return new_middle.Create();
                     },
                     10, 40}),
    quarvel_tests::Row_Name());

}  // namespace
}  // namespace object_tests
