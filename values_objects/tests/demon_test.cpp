/*
 * Checks slot demons, procedures that run for slots whose demon bits match, and the queue that
 * holds their entries until they run. A change or invalidation puts an entry in the queue, and
 * Invoke or a read through Get runs it. The demons log to one shared list, which the tests compare
 * with the order they expect. The fixture puts its own copy of the demon set on the prototype but
 * uses the queue shared with the root object, so bits are installed before the changes that need
 * them and leftover entries are cleared after a test. The parameterized tests destroy objects
 * while their entries wait in a blocked queue.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "values_objects/tests/object_test_support.h"

namespace object_tests {
namespace {

using quarvel_tests::PrintTo;

// Global because demons are installed as plain procedures, which cannot capture a fixture; SetUp
// empties it so that one test's log does not reach the next.
std::vector<std::string> runs;

// Gives "change A" for demon "change" and slot A. A key without a name becomes "?", since a null
// pointer must not be made into a std::string.
std::string Run_Name(const char* demon, Qv_Slot slot) {
  const char* key = Qv_Find_Slot_Name(slot.Key());
  return std::string(demon) + " " + (key != nullptr ? key : "?");
}

void Change_Demon(Qv_Slot slot) { runs.push_back(Run_Name("change", slot)); }
void Once_Demon(Qv_Slot slot) { runs.push_back(Run_Name("once", slot)); }

class Demons : public Object_Test {
 protected:
  void SetUp() override {
    Object_Test::SetUp();
    runs.clear();
    // The installs below go into this copy, so they do not change the set the prototype had
    // before.
    demons = prototype.Get_Demons().Duplicate();
    prototype.Set_Demons(demons);
    queue = prototype.Get_Queue();
  }
  void TearDown() override {
    // The queue is the root's and outlives the test: entries left here could run in a later test.
    queue.Clear();
    Object_Test::TearDown();
  }

  Qv_Demon_Set demons;
  Qv_Demon_Queue queue;
};

TEST_F(Demons, InstancesShareTheRootQueueAndTheirPrototypesSet) {
  Qv_Object instance = prototype.Create();
  EXPECT_TRUE(instance.Get_Queue().Shares_Data_With(Qv_Root_Object.Get_Queue()));
  EXPECT_TRUE(instance.Get_Demons().Shares_Data_With(demons));
  EXPECT_FALSE(demons.Shares_Data_With(Qv_Root_Object.Get_Demons()));
}

// The changes to 2 and 3 share one entry, so the first Invoke logs once. Running it lets the slot
// queue again, and the change to 4 gives the second line: two runs for three changes.
TEST_F(Demons, ChangeDemonRunsOncePerSlotPerRun) {
  demons.Install_Slot_Demon(2, Change_Demon, Qv_Demon_On_Change);
  Qv_Object object = prototype.Create();
  object.Add(A, 1);
  object.Get_Slot(A).Set_Demon_Bits(2);
  object.Set(A, 2);
  object.Set(A, 3);
  queue.Invoke();
  object.Set(A, 4);
  queue.Invoke();
  EXPECT_EQ(runs, (std::vector<std::string>{"change A", "change A"}));
}

TEST_F(Demons, OncePerObjectDemonRunsWithTheFirstChangedSlot) {
  demons.Install_Slot_Demon(4, Once_Demon, Qv_Demon_On_Change | Qv_Demon_Once_Per_Object);
  Qv_Object object = prototype.Create();
  object.Add(A, 1).Add(B, 1);
  object.Get_Slot(A).Set_Demon_Bits(4);
  object.Get_Slot(B).Set_Demon_Bits(4);
  // Runs anything the setup queued, so that the result depends only on the two changes below.
  queue.Invoke();
  object.Set(B, 2);
  // The object already waits with B, so this change of A adds no second run.
  object.Set(A, 2);
  queue.Invoke();
  EXPECT_EQ(runs, std::vector<std::string>{"once B"});
}

TEST_F(Demons, EntriesAddedByDemonsRunInTheSameInvoke) {
  // Static so that the demon below, a lambda without captures, can reach it.
  static Qv_Object target;
  target = prototype.Create();
  demons.Install_Slot_Demon(2, [](Qv_Slot slot) {
    runs.push_back(Run_Name("change", slot));
    // Only the run for A changes B, so the run for B queues nothing more and Invoke comes to an
    // end.
    if (slot.Key() == Key("A")) target.Set(Key("B"), 7);
  }, Qv_Demon_On_Change);
  target.Add(A, 1).Add(B, 1);
  target.Get_Slot(A).Set_Demon_Bits(2);
  target.Get_Slot(B).Set_Demon_Bits(2);
  target.Set(A, 2);
  queue.Invoke();
  EXPECT_EQ(runs, (std::vector<std::string>{"change A", "change B"}));
  EXPECT_TRUE(queue.Is_Empty());
  // The static handle lives on after the test, so it lets go of the object here.
  target = Qv_Object();
}

TEST_F(Demons, BlockedQueueKeepsItsEntries) {
  demons.Install_Slot_Demon(2, Change_Demon, Qv_Demon_On_Change);
  Qv_Object object = prototype.Create();
  object.Add(A, 1);
  object.Get_Slot(A).Set_Demon_Bits(2);
  queue.Block_Invoke();
  object.Set(A, 2);
  queue.Invoke();
  object.Get(A);  // Get runs the queue too, but it is blocked
  EXPECT_TRUE(runs.empty());
  EXPECT_FALSE(queue.Is_Empty());
  // Lifting the block runs nothing by itself; the entry waits for the next read or Invoke.
  queue.Unblock_Invoke();
  EXPECT_TRUE(runs.empty());
  object.Get(A);
  EXPECT_EQ(runs, std::vector<std::string>{"change A"});
}

TEST_F(Demons, InstallReplacesTheBitAndFlagsSixFillBothTables) {
  demons.Install_Slot_Demon(2, Change_Demon, Qv_Demon_On_Change | Qv_Demon_On_Invalidation);
  EXPECT_EQ(demons.Change_Demon_Count(), 1);
  // The default validation demon on bit 1 and the one just installed on bit 2.
  EXPECT_EQ(demons.Invalidation_Demon_Count(), 2);
  // Installing bit 2 again replaces it in both tables: the change table keeps one demon, now
  // Once_Demon, and the invalidation table drops from two to one because the new flags leave it
  // out.
  demons.Install_Slot_Demon(2, Once_Demon, Qv_Demon_On_Change);
  EXPECT_EQ(demons.Change_Demon_Count(), 1);
  EXPECT_EQ(demons.Change_Demon(0).procedure, &Once_Demon);
  EXPECT_EQ(demons.Invalidation_Demon_Count(), 1);
  EXPECT_EQ(demons.Invalidation_Demon(0).bit, 1);  // the default validation demon stays
}

TEST_F(Demons, RefusedInstalls) {
  // Bits 1, 2, 4, 8 and 16 fill the five places of the change table, so bit 32 is the first
  // without room.
  for (std::uint16_t bit = 1; bit <= 16; bit *= 2) demons.Install_Slot_Demon(bit, Change_Demon, Qv_Demon_On_Change);
  EXPECT_DEATH(demons.Install_Slot_Demon(32, Change_Demon, Qv_Demon_On_Change),
               "Install_Slot_Demon: the change demon table already holds 5 demons\\.");
  // The table is still full, yet the message names the bit: a reserved bit is refused before room
  // is looked for.
  EXPECT_DEATH(demons.Install_Slot_Demon(0x8000, Change_Demon, Qv_Demon_On_Change), "bit 0x8000 is reserved");
  EXPECT_DEATH(demons.Install_Type_Check(0, nullptr), "Install_Type_Check: type-check indices start at 1\\.");
}

TEST_F(Demons, DefaultInvalidationDemonValidatesEagerly) {
  std::vector<std::string> log;
  int computed = 0;
  Test_Constraint formula(&log, [&](Qv_Slot, Qv_Value& value) {
    // Each evaluation stores a new number, so the value read also tells how often the formula ran.
    value = ++computed;
    return true;
  });
  formula.overridden_by_sets = false;
  Qv_Object object = prototype.Create();
  object.Add(A, &formula);
  EXPECT_EQ(int(object.Get(A)), 1);
  // Invalidated again: the queued validation recomputes at the next run.
  object.Get_Slot(A).Invalidate(&formula);
  EXPECT_FALSE(queue.Is_Empty());
  queue.Invoke();
  EXPECT_EQ(computed, 2);
  // Without demon bit 1 the slot waits for a read.
  object.Get_Slot(A).Set_Demon_Bits(0);
  object.Get_Slot(A).Invalidate(&formula);
  EXPECT_TRUE(queue.Is_Empty());
  EXPECT_EQ(computed, 2);
  EXPECT_EQ(int(object.Get(A)), 3);
  // The slot holds the address of formula, a local, so the object must go before it does.
  object.Destroy();
}

// The demon destroys the object whose entry is being run and then queues B of the other object.
// That new entry must survive the removal of the doomed object's entries and run in the same
// Invoke.
TEST_F(Demons, DemonThatDestroysItsObjectAndQueuesAnotherStillRunsTheNewOne) {
  static Qv_Object doomed;
  static Qv_Object other;
  doomed = prototype.Create();
  other = prototype.Create();
  demons.Install_Slot_Demon(2, [](Qv_Slot slot) {
    runs.push_back(Run_Name("change", slot));
    if (slot.Key() == Key("A")) {
      doomed.Destroy();
      other.Set(Key("B"), 5);
    }
  }, Qv_Demon_On_Change);
  doomed.Add(A, 1);
  doomed.Get_Slot(A).Set_Demon_Bits(2);
  other.Add(B, 1);
  other.Get_Slot(B).Set_Demon_Bits(2);
  queue.Invoke();
  // Forgets runs caused by the setup, leaving only those that follow from the change of A.
  runs.clear();
  doomed.Set(A, 2);
  queue.Invoke();
  EXPECT_EQ(runs, (std::vector<std::string>{"change A", "change B"}));
  other = Qv_Object();
}

TEST_F(Demons, NoDemonOfADestroyedObjectRuns) {
  demons.Install_Slot_Demon(2, Change_Demon, Qv_Demon_On_Change);
  Qv_Object object = prototype.Create();
  object.Add(A, 1);
  object.Get_Slot(A).Set_Demon_Bits(2);
  queue.Invoke();
  object.Set(A, 2);
  // The change to 2 has left an entry waiting; destroying the object must take it out before
  // Invoke.
  object.Destroy();
  queue.Invoke();
  EXPECT_TRUE(runs.empty());
}

// Objects o0..oN-1 each with a demon waiting in the blocked queue, queued
// by a change (its bit marked in the slot) or directly without a bit, as
// the graphics queue does; every third object is destroyed and the slot A
// of o1 removed before the queue runs: the others run in the order they
// were queued. Short queues are walked, long ones searched by record.
struct Waiting_Case {
  const char* name;
  // With the extra B of o1 a case queues 11 or 301 entries.
  int objects;
  bool by_change;
};

// Logs the object alone, so entries for A and B of one object look the same.
void Name_Demon(Qv_Slot slot) { runs.push_back(slot.Owning_Object().Get_Name()); }

// Objects "o0", "o1", ... whose slots A and B run Name_Demon on a change,
// made with the queue run and then blocked.
class Waiting_Demons_Test : public Demons {
 protected:
  std::vector<Qv_Object> Objects_With_Name_Demons(int count) {
    demons.Install_Slot_Demon(2, Name_Demon, Qv_Demon_On_Change);
    std::vector<Qv_Object> objects;
    for (int i = 0; i < count; ++i) {
      objects.push_back(prototype.Create(("o" + std::to_string(i)).c_str()));
      objects.back().Add(A, 0).Add(B, 0);
      objects.back().Get_Slot(A).Set_Demon_Bits(2);
      objects.back().Get_Slot(B).Set_Demon_Bits(2);
    }
    queue.Invoke();
    // Keeps later changes waiting, so that objects can be destroyed before their demons run.
    queue.Block_Invoke();
    return objects;
  }
};

class Waiting_Demons : public Waiting_Demons_Test, public testing::WithParamInterface<Waiting_Case> {};

TEST_P(Waiting_Demons, DestroyedObjectsAndRemovedSlotsTakeOnlyTheirOwnEntries) {
  const Waiting_Case& row = GetParam();
  std::vector<Qv_Object> objects = Objects_With_Name_Demons(row.objects);
  auto wait = [&](const Qv_Object& object, Qv_Slot_Key key) {
    if (row.by_change) {
      object.Set(key, 1);
    } else {
      queue.Enqueue(Name_Demon, 0, object.Get_Slot(key));
    }
  };
  for (const Qv_Object& object : objects) wait(object, A);
  wait(objects[1], B);
  std::vector<std::string> expected;
  // With ten objects o0, o3, o6 and o9 go, leaving o2, o4, o5, o7, o8 and the last o1; the cases
  // without bits have o1 in front as well.
  for (int i = 0; i < row.objects; ++i) {
    if (i % 3 == 0) {
      objects[i].Destroy();
    } else if (i != 1) {
      expected.push_back("o" + std::to_string(i));
    }
  }
  if (row.by_change) {
    // Takes the entry of A only; that of B, on the same object, must stay.
    objects[1].Remove_Slot(A);
  } else {
    expected.insert(expected.begin(), "o1");  // a slot without marks keeps its entry
  }
  expected.push_back("o1");  // its B, queued after every A
  queue.Unblock_Invoke();
  queue.Invoke();
  EXPECT_EQ(runs, expected);
  EXPECT_TRUE(queue.Is_Empty());
}

INSTANTIATE_TEST_SUITE_P(Lengths, Waiting_Demons,
                         testing::Values(Waiting_Case{"WalkedByChange", 10, true},
                                         Waiting_Case{"IndexedByChange", 300, true},
                                         Waiting_Case{"WalkedWithoutBits", 10, false},
                                         Waiting_Case{"IndexedWithoutBits", 300, false}),
                         quarvel_tests::Row_Name());

// 300 objects each wait with one change of A, o150 also with B after the A
// of o99 and o7 after that of o199; all but o7 and o150 are destroyed in the
// order given, so that some find their entries at an end of the queue and
// the rest through its index.
struct Destroy_Order_Case {
  const char* name;
  // Read only when alternating is false.
  bool oldest_first;
  bool alternating;  // from both ends in turn
};

class Waiting_Demons_Destroyed_In_Order : public Waiting_Demons_Test,
                                          public testing::WithParamInterface<Destroy_Order_Case> {};

TEST_P(Waiting_Demons_Destroyed_In_Order, TheKeptObjectsRunInTheOrderTheyWereQueued) {
  const Destroy_Order_Case& row = GetParam();
  constexpr int count = 300;
  std::vector<Qv_Object> objects = Objects_With_Name_Demons(count);
  for (int i = 0; i < count; ++i) {
    if (i == 100) objects[150].Set(B, 1);
    if (i == 200) objects[7].Set(B, 1);
    objects[i].Set(A, 1);
  }
  std::vector<int> order;
  // Puts each index in the order once, the middle one when low meets high. Alternating gives 0,
  // 299, 1, 298 and so on.
  for (int low = 0, high = count - 1; low <= high;) {
    const bool from_low = row.alternating ? order.size() % 2 == 0 : row.oldest_first;
    order.push_back(from_low ? low++ : high--);
  }
  for (int i : order) {
    if (i != 7 && i != 150) objects[i].Destroy();
  }
  queue.Unblock_Invoke();
  queue.Invoke();
  // The kept entries were queued 8th (A of o7), 101st (B of o150), 152nd (A of o150) and 202nd (B
  // of o7).
  EXPECT_EQ(runs, (std::vector<std::string>{"o7", "o150", "o150", "o7"}));
  EXPECT_TRUE(queue.Is_Empty());
}

INSTANTIATE_TEST_SUITE_P(Orders, Waiting_Demons_Destroyed_In_Order,
                         testing::Values(Destroy_Order_Case{"OldestFirst", true, false},
                                         Destroy_Order_Case{"NewestFirst", false, false},
                                         Destroy_Order_Case{"FromBothEnds", true, true}),
                         quarvel_tests::Row_Name());

TEST_F(Demons, DeactivateDropsEntriesWithoutRunningThem) {
  // A queue of its own, so that deactivating it leaves the shared one working.
  Qv_Demon_Queue own;
  demons.Install_Slot_Demon(2, Change_Demon, Qv_Demon_On_Change);
  Qv_Object object = prototype.Create();
  object.Add(A, 1);
  Qv_Slot slot = object.Get_Slot(A);
  own.Enqueue(Change_Demon, 2, slot);
  own.Deactivate();
  EXPECT_TRUE(own.Is_Empty());
  EXPECT_FALSE(own.Enqueue(Change_Demon, 2, slot));
  own.Invoke();
  object.Destroy();  // frees the record the dropped entry named
  EXPECT_TRUE(runs.empty());
}

TEST_F(Demons, ObjectDemonsRunForPartsFirst) {
  demons.Install_Object_Demon(Qv_Create_Demon, [](Qv_Object object) { runs.push_back(std::string("create ") + object.Get_Name()); });
  Qv_Object owner = prototype.Create("Owner");
  owner.Add_Part(prototype.Create("Part"));
  // Drops the lines logged for creating Owner and Part themselves.
  runs.clear();
  Qv_Object made = owner.Create("Made");
  ASSERT_EQ(runs.size(), 2u);
  // The part made along with the new owner gets a name that begins with "Part_", so only that
  // beginning is compared.
  EXPECT_NE(runs[0].find("create Part_"), std::string::npos);
  EXPECT_EQ(runs[1], "create Made");
}

}  // namespace
}  // namespace object_tests
