/*
 * Checks a use-counted list of objects sorted by a main, a second and a third priority. The tests
 * add objects named by single letters and read the order back as a string, such as "bca". Two ways
 * of walking are covered: the list's own current item, which Start sets and Member, Delete and
 * Next_Of_Two work from, and separate cursors, which must survive changes made to the list during
 * the walk. Both need a Start before the first step.
 */
#include "interactors/dispatch/priority_list.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interactors/tests/interactor_test_support.h"
#include "tests/support/row_names.h"

namespace {

using quarvel_tests::PrintTo;

// Holds one use of the list and owns the five objects. A test that gives up the list's use itself
// must set the pointer to null, or TearDown would release it a second time.
class Priority_List_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      objects.push_back(Qv_Root_Object.Create(name));
    }
    list = Qv_Priority_List::Create();
  }
  void TearDown() override {
    if (list != nullptr) list->Release_Use();
    for (Qv_Object& object : objects) object.Destroy();
  }

  // Only 'a' to 'e' are valid, since the letter is turned straight into an index: 'c' - 'a' is 2,
  // the third object.
  const Qv_Object& Named(char name) const { return objects[name - 'a']; }

  // The names of the items, first to last.
  std::string Order() const {
    std::string text;
    // Follows the links directly and leaves the list's current item alone, so it can be called in
    // the middle of a Start and Member sequence.
    for (const Qv_Priority_List::Item* item = list->First(); item != nullptr; item = item->next) {
      text += item->object.Get_Name();
    }
    return text;
  }

  std::vector<Qv_Object> objects;
  Qv_Priority_List* list = nullptr;
};

// One Add call: the object's letter and its three keys, compared in this order with the higher
// value first.
struct Entry {
  char name;
  float main;
  int second;
  int third;
};

struct Ordering_Case {
  const char* name;
  std::vector<Entry> added;  // in order of adding
  const char* order;
};

class Priority_Ordering : public Priority_List_Test,
                          public ::testing::WithParamInterface<Ordering_Case> {};

TEST_P(Priority_Ordering, SortsByThreeKeysNewestFirstOnTies) {
  for (const Entry& e : GetParam().added) list->Add(Named(e.name), e.main, e.second, e.third);
  EXPECT_EQ(Order(), GetParam().order);
}

// The keys are compared one after another and not added up: in the last row 1.5 beats 1 in spite
// of depth 9 against 0. That row also needs the fraction, because with both cut to 1 the depth
// would put 'a' first.
INSTANTIATE_TEST_SUITE_P(
    Keys, Priority_Ordering,
    ::testing::Values(
        Ordering_Case{"MainDescending", {{'a', 1, 0, 0}, {'b', 101, 0, 0}, {'c', 2, 0, 0}}, "bca"},
        Ordering_Case{"DeeperOwnerFirst", {{'a', 1, 1, 5}, {'b', 1, 3, 0}, {'c', 1, 2, 9}}, "bca"},
        Ordering_Case{"HigherRankFirst", {{'a', 1, 2, 1}, {'b', 1, 2, 3}, {'c', 1, 2, 2}}, "bca"},
        Ordering_Case{"NewestOfEqualsFirst", {{'a', 1, 2, 3}, {'b', 1, 2, 3}, {'c', 1, 2, 3}}, "cba"},
        Ordering_Case{"MainOutweighsDepth", {{'a', 1, 9, 9}, {'b', 1.5f, 0, 0}}, "ba"}),
    quarvel_tests::Row_Name());

TEST_F(Priority_List_Test, PrintShowsCountAndItems) {
  std::ostringstream empty;
  list->Print(empty);
  EXPECT_EQ(empty.str(), "PRIORITY_LIST(0) []");

  list->Add(Named('a'), 1, 2, 3);
  list->Add(Named('b'), 101.5f, 0, -1);
  list->Add(Named('c'), 1, 0, 0);
  // A removed item must leave the count as well as the text, so 2 is printed after three Adds.
  list->Remove(Named('c'));
  std::ostringstream text;
  text << Qv_Value(list->As_Value());
  EXPECT_EQ(text.str(), "PRIORITY_LIST(2) [(101.5,0,-1)<b> (1,2,3)<a> ]");
}

// A list longer than 16 bits can count still prints its own length.
TEST_F(Priority_List_Test, CountsPastSixtyFiveThousandItems) {
  // A 16-bit count would wrap round to 2 here. The same object is added every time, so the list
  // does not reject duplicates.
  constexpr int items = 65536 + 2;
  for (int i = 0; i < items; ++i) list->Add(Named('a'), 1, 0, 0);  // each goes first
  EXPECT_EQ(list->Count(), items);
  std::ostringstream text;
  list->Print(text);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix
  // without comparing the items.
  EXPECT_EQ(text.str().rfind("PRIORITY_LIST(65538) [", 0), 0u);
}

TEST_F(Priority_List_Test, ChangingPrioritiesReSorts) {
  list->Add(Named('a'), 1, 0, 0);
  list->Add(Named('b'), 1, 0, 0);
  list->Add(Named('c'), 1, 0, 0);  // c b a
  list->Change_Main_Priority(Named('a'), 101);
  EXPECT_EQ(Order(), "acb");
  // Third priority 4 lifts 'b' over 'c', but 'a' with main priority 101 stays ahead of both.
  list->Change_Second_Third_Priority(Named('b'), 0, 4);
  EXPECT_EQ(Order(), "abc");
  // Now 'a' ties with 'c' at (1,0,0) and goes before it as if newly added, but stays behind 'b',
  // whose third priority is 4.
  list->Change_Main_Priority(Named('a'), 1);  // goes ahead of its equals
  EXPECT_EQ(Order(), "bac");
}

TEST_F(Priority_List_Test, MemberSearchesFromTheCurrentItem) {
  list->Add(Named('a'), 3, 0, 0);
  list->Add(Named('b'), 2, 0, 0);
  list->Add(Named('c'), 1, 0, 0);
  list->Start();
  // A hit makes 'b' the current item; the failed search on the next line leaves it there, so
  // Delete removes 'b'.
  EXPECT_TRUE(list->Member(Named('b')));
  EXPECT_FALSE(list->Member(Named('a')));  // behind the current item
  list->Delete();                          // b goes; a becomes current
  EXPECT_TRUE(list->Member(Named('a')));
  list->Remove(Named('e'));  // absent: ignored
  EXPECT_EQ(Order(), "ac");
  EXPECT_EQ(list->Count(), 2);
}

// The main priorities of 'b', 'c' and 'd' are all 1, so the other keys decide: 'd' leads with
// third priority 4, and 'b' and 'c' are fully equal, where the global list's 'b' goes first.
TEST_F(Priority_List_Test, MergeTakesTheHigherItemAndTheGlobalOneOnATie) {
  Qv_Priority_List* global = Qv_Priority_List::Create();
  global->Add(Named('a'), 101, 0, 0);
  global->Add(Named('b'), 1, 2, 3);
  list->Add(Named('c'), 1, 2, 3);
  list->Add(Named('d'), 1, 2, 4);
  list->Add(Named('e'), 0.5f, 0, 0);
  global->Start();
  list->Start();
  std::string merged;
  std::vector<float> priorities;
  Qv_Object object;
  float main = 0;
  while (global->Next_Of_Two(list, object, main)) {
    merged += object.Get_Name();
    priorities.push_back(main);
  }
  EXPECT_EQ(merged, "adbce");
  EXPECT_EQ(priorities, (std::vector<float>{101, 1, 1, 1, 0.5f}));
  global->Release_Use();
}

// A walk meets every item that was on the list when it started and is still
// there, once, whatever the interactors it yields do to the list.
TEST_F(Priority_List_Test, WalkCursorSurvivesChangesToTheList) {
  for (char name : {'e', 'd', 'c', 'b', 'a'}) list->Add(Named(name), 1, 0, 0);  // a b c d e
  // The global list stays empty, so whatever the merged walk yields comes from the other list.
  Qv_Priority_List* global = Qv_Priority_List::Create();
  Qv_Priority_List_Cursor global_walk(global);
  Qv_Priority_List_Cursor walk(list);
  global_walk.Start();
  walk.Start();
  std::string met;
  Qv_Object object;
  float main = 0;
  // The cursor already rests on the next item when one is yielded. Removing 'c' while 'b' is out
  // must therefore push it on to 'd', and moving 'd' to the front must neither yield 'd' again nor
  // lose 'e'.
  while (Qv_Priority_List_Cursor::Next_Of_Two(global_walk, &walk, object, main)) {
    const char name = object.Get_Name()[0];
    met += name;
    if (name == 'a') list->Remove(Named('a'));             // the yielded item itself
    if (name == 'b') list->Remove(Named('c'));             // the item the walk rests on
    if (name == 'd') list->Change_Main_Priority(Named('d'), 101);  // re-sorted ahead
    if (name == 'd') list->Remove(Named('b'));             // an item behind the walk
  }
  EXPECT_EQ(met, "abde");
  EXPECT_EQ(Order(), "de");
  // The cursor still has its own use of this list, so the list lasts until the cursor goes at the
  // end of the test.
  global->Release_Use();
}

TEST_F(Priority_List_Test, WalkKeepsTheListAliveWhenItsHolderLetsGo) {
  list->Add(Named('a'), 1, 0, 0);
  list->Add(Named('b'), 1, 0, 0);
  {
    Qv_Priority_List_Cursor walk(list);
    walk.Start();
    // One use is the fixture's and one the cursor's.
    EXPECT_EQ(list->Use_Count(), 2);
    // What a window's destruction does while the walk is on the list.
    list->Make_Empty();
    list->Release_Use();
    EXPECT_EQ(walk.Peek(), nullptr);
  }
  list = nullptr;  // freed with the walk's use
}

TEST_F(Priority_List_Test, MisuseStops) {
  // Each death check runs in a child process, so the list here is unchanged and can be used for
  // the next one. A list that was never started has no current item to delete.
  EXPECT_DEATH(list->Delete(), "Call to Delete on priority list but no current item");
  list->Add(Named('a'), 1, 0, 0);
  EXPECT_DEATH(list->Change_Main_Priority(Named('b'), 2),
               "\\*\\* Quarvel_Error: Change_Main_Priority for <b> but not on list "
               "PRIORITY_LIST\\(1\\) \\[\\(1,0,0\\)<a> \\]");
  EXPECT_DEATH(list->Change_Second_Third_Priority(Named('b'), 2, 3),
               "Change_Second_Third_Priority for <b> but not on list");
}

}  // namespace
