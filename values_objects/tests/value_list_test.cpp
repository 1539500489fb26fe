/*
 * Exercises a list of values that has a current item and may share its data with other lists and
 * values. Most tests build a list with List_Of, move through it or change it, and then compare its
 * numbers or its printed form. Changing calls copy shared data first unless their last flag is
 * false, in which case the other holders see the change. Tables drive the checks of printing and
 * of misuse that aborts, and lists that hold themselves must have their cycle broken before a test
 * ends.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/row_names.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/double_data.h"
#include "values_objects/values/id_tag.h"
#include "values_objects/values/shared_string.h"
#include "values_objects/values/type_names.h"
#include "values_objects/values/value.h"

namespace {

using quarvel_tests::PrintTo;

// Adding makes no item current, so a caller has to move before it can use Get, Set or Delete on
// the result. Some of the misuse cases rely on this.
Qv_Value_List List_Of(std::initializer_list<int> numbers) {
  Qv_Value_List list;
  for (int number : numbers) list.Add(number);
  return list;
}

std::string Printed(const Qv_Value_List& list) {
  std::ostringstream stream;
  stream << list;
  return stream.str();
}

// Prints by the type the value holds. A Qv_Value_List argument takes the overload above, which
// matches it exactly.
std::string Printed(const Qv_Value& value) {
  std::ostringstream stream;
  stream << value;
  return stream.str();
}

// The integers of the list from the head, read by the forward iteration idiom.
std::vector<int> Numbers(Qv_Value_List list) {
  // The parameter is a copy with a current item of its own, so this walk leaves the caller's
  // position alone. The tests below read the current item after calling this.
  std::vector<int> numbers;
  for (list.Move_First(); !list.No_Current_Item(); list.Move_Next()) numbers.push_back(list.Get());
  return numbers;
}

using Numbers_List = std::vector<int>;

// The list is built by a function, so that its steps run inside the test and not while the table
// is set up.
struct Print_Case {
  const char* name;
  std::function<Qv_Value_List()> make;
  const char* printed;
};

class Value_List_Print_Test : public testing::TestWithParam<Print_Case> {};

TEST_P(Value_List_Print_Test, PrintsItsForm) {
  EXPECT_EQ(Printed(GetParam().make()), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Value_List_Print_Test,
    testing::Values(
        Print_Case{"WithoutData", [] { return Qv_Value_List(); }, "(Qv_Value_List)NULL"},
        Print_Case{"EmptyData",
                   [] {
                     // Deleting the only item keeps the data with nothing in it, which prints as
                     // LIST(0) []. A list that never got an item has no data and prints as NULL.
                     Qv_Value_List list = List_Of({1});
                     list.Move_First();
                     list.Delete();
                     return list;
                   },
                   "LIST(0) []"},
        Print_Case{"Integers", [] { return List_Of({1, 2}); }, "LIST(2) [1 2]"},
        Print_Case{"MixedAndNested",
                   [] {
                     Qv_Value_List list;
                     list.Add("text");
                     list.Add(2.5);
                     list.Add(List_Of({3}));
                     // A list without data still counts as an item, so the length is 4.
                     list.Add(Qv_Value_List());
                     return list;
                   },
                   "LIST(4) [text 2.5 LIST(1) [3] (NULL)]"}),
    quarvel_tests::Row_Name());

TEST(Value_List, ListValueHasTheListTypeAndName) {
  const Qv_Value value = List_Of({1});
  EXPECT_EQ(value.Type(), Qv_VALUE_LIST_ID);
  EXPECT_STREQ(Qv_Find_Type_Name(Qv_VALUE_LIST_ID), "Qv_Value_List");
  EXPECT_TRUE(Qv_Value_List::Is_List(value));
  // A value made from a list without data is not taken for a list.
  EXPECT_FALSE(Qv_Value_List::Is_List(Qv_Value(Qv_Value_List())));
  EXPECT_FALSE(Qv_Value_List::Is_List(Qv_Value(1)));
  EXPECT_EQ(Printed(value), "LIST(1) [1]");
}

TEST(Value_List, AddedItemsKeepTheirOwnTypes) {
  Qv_Value_List list;
  list.Add(1);
  list.Add(true);
  list.Add('c');
  list.Add(1.5f);
  list.Add(2.5);
  list.Add(7L);
  list.Add("text");
  list.Add(Qv_String("shared"));
  list.Add(static_cast<void*>(nullptr));
  list.Add(0, false);  // at the head

  // The first entry belongs to the 0 added last, at the head. Plain text and Qv_String both give
  // the string type.
  const std::vector<Qv_ID_Tag> expected = {Qv_INT_ID,    Qv_INT_ID,    Qv_BOOL_ID,
                                           Qv_CHAR_ID,   Qv_FLOAT_ID,  Qv_DOUBLE_ID,
                                           Qv_LONG_ID,   Qv_STRING_ID, Qv_STRING_ID,
                                           Qv_VOID_POINTER_ID};
  std::vector<Qv_ID_Tag> types;
  for (list.Move_First(); !list.No_Current_Item(); list.Move_Next()) {
    types.push_back(list.Get_Type());
  }
  EXPECT_EQ(types, expected);
  EXPECT_EQ(list.Length(), 10);
  EXPECT_EQ(list.Get_Nth(0), Qv_Value(0));
  // The item at the head moves the others up by one, so the seventh item added is at index 7.
  EXPECT_EQ(Printed(list.Get_Nth(7)), "text");
}

TEST(Value_List, ComparesByContentInOrder) {
  struct Case {
    Numbers_List left;
    Numbers_List right;
    bool equal;
  };
  const Case cases[] = {
      {{1, 2, 3}, {1, 2, 3}, true},
      {{1, 2, 3}, {3, 2, 1}, false},
      {{1, 2}, {1, 2, 3}, false},
      {{}, {}, true},
  };
  for (const Case& c : cases) {
    Qv_Value_List left;
    Qv_Value_List right;
    for (int n : c.left) left.Add(n);
    for (int n : c.right) right.Add(n);
    // Gives even the row of empty lists an item on each side, so that data is compared with data
    // there and not null with null.
    left.Add("same text");
    right.Add("same text");
    const Qv_Value a = left;
    const Qv_Value b = right;
    EXPECT_EQ(a == b, c.equal) << Printed(left) << " vs " << Printed(right);
    EXPECT_EQ(a != b, !c.equal) << Printed(left) << " vs " << Printed(right);
  }
}

// A copy on write moves the current item onto the same position of the copy.
TEST(Value_List, UniqueChangeOfSharedDataCopiesAndKeepsPosition) {
  // The second list is made from a value of the first, so both hold the same data until one of
  // them changes it.
  Qv_Value_List first = List_Of({1, 2, 3, 4});
  Qv_Value_List second(Qv_Value{first});
  second.Move_Nth(2);

  second.Add(5);

  EXPECT_EQ(Numbers(first), (Numbers_List{1, 2, 3, 4}));
  EXPECT_EQ(Numbers(second), (Numbers_List{1, 2, 3, 4, 5}));
  EXPECT_NE(first.List_Data(), second.List_Data());
  EXPECT_EQ(static_cast<int>(second.Get()), 3);
  // With false nothing is copied here, so a current node still left in the first list's data would
  // make the 30 appear there.
  second.Set(30, false);  // the current node belongs to the copy
  EXPECT_EQ(Numbers(first), (Numbers_List{1, 2, 3, 4}));
  EXPECT_EQ(Numbers(second), (Numbers_List{1, 2, 30, 4, 5}));
}

TEST(Value_List, ChangeWithoutUniqueFlagIsSeenBySharers) {
  Qv_Value_List list = List_Of({1, 2});
  const Qv_Value held_in_slot = list;

  // The value in held_in_slot follows each step: 1 2 3 after this Add, 10 2 3 after Set, 10 15 2 3
  // after Insert and 10 15 2 after the last item is deleted.
  list.Add(3, true, false);
  list.Move_First();
  list.Set(10, false);
  list.Insert(15, true, false);
  list.Move_Last();
  list.Delete(false);

  EXPECT_EQ(Numbers(Qv_Value_List(held_in_slot)), (Numbers_List{10, 15, 2}));
  list.Add(4);  // unique: now a private copy
  EXPECT_EQ(Numbers(Qv_Value_List(held_in_slot)), (Numbers_List{10, 15, 2}));
  EXPECT_EQ(Numbers(list), (Numbers_List{10, 15, 2, 4}));
}

TEST(Value_List, InsertPlacesByCurrentItem) {
  struct Case {
    int current;  // -1: no item is current
    bool after;
    Numbers_List result;
  };
  // With no current item the sides look swapped: after puts the 9 at the head and before puts it
  // at the tail. This fits Move_Next and Move_Prev, which go from no item to the head and to the
  // tail.
  const Case cases[] = {
      {1, true, {1, 2, 9, 3}},
      {1, false, {1, 9, 2, 3}},
      {-1, true, {9, 1, 2, 3}},
      {-1, false, {1, 2, 3, 9}},
      {2, true, {1, 2, 3, 9}},
      {0, false, {9, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    Qv_Value_List list = List_Of({1, 2, 3});
    if (c.current >= 0) list.Move_Nth(c.current);
    list.Insert(9, c.after);
    EXPECT_EQ(Numbers(list), c.result) << c.current << " " << c.after;
    if (c.current >= 0) {
      // Each item is its index plus 1, so this checks that the same item is still current, even
      // where the 9 went in before it and moved it up by one.
      EXPECT_EQ(static_cast<int>(list.Get()), c.current + 1);
    } else {
      EXPECT_TRUE(list.No_Current_Item());
    }
  }
}

TEST(Value_List, DeleteMakesThePreviousItemCurrent) {
  Qv_Value_List list = List_Of({1, 2, 3});
  list.Move_First();
  // The head has no previous item, so none is current afterwards, and the next Move_Next gives the
  // new head, 2.
  list.Delete();
  EXPECT_TRUE(list.No_Current_Item());
  list.Move_Next();
  EXPECT_EQ(static_cast<int>(list.Get()), 2);

  // Deleting while walking forward.
  Qv_Value_List walked = List_Of({1, 2, 3, 4, 5, 6});
  // Deleting inside the loop skips nothing. After 1 goes no item is current and Move_Next finds 2;
  // after 3 goes 2 is current again and Move_Next finds 4. The loop condition is tested only after
  // that move, so deleting the head does not end the walk.
  for (walked.Move_First(); !walked.No_Current_Item(); walked.Move_Next()) {
    if (static_cast<int>(walked.Get()) % 2 == 1) walked.Delete();
  }
  EXPECT_EQ(Numbers(walked), (Numbers_List{2, 4, 6}));
}

TEST(Value_List, MovesInBothDirections) {
  Qv_Value_List list = List_Of({1, 2, 3});
  Numbers_List backwards;
  for (list.Move_Last(); !list.No_Current_Item(); list.Move_Prev()) {
    backwards.push_back(list.Get());
  }
  EXPECT_EQ(backwards, (Numbers_List{3, 2, 1}));
  list.Move_Prev();  // from no item: the tail
  EXPECT_EQ(static_cast<int>(list.Get()), 3);
  list.Move_Nth(-4);  // a negative index gives the head
  EXPECT_EQ(static_cast<int>(list.Get()), 1);
  // Get_Nth reads an item without moving to it, as the unchanged current item on the next line
  // shows.
  EXPECT_EQ(static_cast<int>(list.Get_Nth(2)), 3);
  EXPECT_EQ(static_cast<int>(list.Get()), 1);

  Qv_Value_List without_data;
  // These moves do nothing on a list without data, whereas Move_Nth aborts there.
  without_data.Move_First();
  without_data.Move_Next();
  EXPECT_TRUE(without_data.No_Current_Item());
  EXPECT_TRUE(without_data.Is_Empty());
}

TEST(Value_List, FindSearchesFromTheCurrentItemTowardTheTail) {
  Qv_Value_List list;
  list.Add(7);
  list.Add("seven");
  list.Add(8);
  list.Add(7);

  EXPECT_FALSE(list.Find(7));  // no item is current: nothing is searched
  list.Move_Nth(1);
  EXPECT_TRUE(list.Find(7));  // the last item, not the first
  // Having no item after the one found proves that it was the tail and not the 7 at the head.
  list.Move_Next();
  EXPECT_TRUE(list.No_Current_Item());
  // The search includes the current item itself: "seven" is at index 1, where it starts.
  list.Move_Nth(1);
  EXPECT_TRUE(list.Find(Qv_Value("seven")));  // strings compare by content
  EXPECT_EQ(list.Get_Type(), Qv_STRING_ID);
  EXPECT_FALSE(list.Find(9));
  EXPECT_EQ(list.Get_Type(), Qv_STRING_ID);  // a miss leaves the position

  // The wrapper form takes over the reference it is given.
  auto* wanted = new Qv_Double(2.5);
  list.Add(2.5);
  list.Move_First();
  EXPECT_TRUE(list.Find(wanted));
  EXPECT_EQ(list.Get_Type(), Qv_DOUBLE_ID);
}

TEST(Value_List, AddAllTakesTheItemsHeldWhenItStarts) {
  Qv_Value_List list = List_Of({1, 2});
  // Each item added makes a new tail, so a walk to the end of the growing list would never finish.
  // Only the two items held at the start are taken.
  list.Add_All(list);
  EXPECT_EQ(Numbers(list), (Numbers_List{1, 2, 1, 2}));

  Qv_Value_List unshared = List_Of({1, 2});
  Qv_Value_List sharer = unshared;
  // The source and the target are two lists over the same data, and false keeps them so. The
  // source therefore grows while it is being added, and must still give only 1 and 2.
  unshared.Add_All(sharer, false);
  EXPECT_EQ(Numbers(sharer), (Numbers_List{1, 2, 1, 2}));

  Qv_Value_List copied = List_Of({3});
  // This second holder forces the next Add_All to copy the data first, while its source is the
  // list being copied. The copy becomes 3 3 and the keeper stays at 3.
  const Qv_Value_List keeper = copied;
  copied.Add_All(copied);
  EXPECT_EQ(Numbers(copied), (Numbers_List{3, 3}));
  EXPECT_EQ(Numbers(keeper), (Numbers_List{3}));

  Qv_Value_List empty;
  empty.Add_All(Qv_No_Value_List);
  // Adding nothing must not create data either.
  EXPECT_EQ(empty.List_Data(), nullptr);
}

TEST(Value_List, MakeEmptyLeavesOtherHoldersTheData) {
  Qv_Value_List list = List_Of({1, 2});
  const Qv_Value held = list;
  list.Move_First();
  // The list lets go of its data instead of deleting the items, so it prints as NULL and not as
  // LIST(0) [], and the other holder keeps both items.
  list.Make_Empty();
  EXPECT_TRUE(list.Is_Empty());
  EXPECT_TRUE(list.No_Current_Item());
  EXPECT_EQ(Printed(list), "(Qv_Value_List)NULL");
  EXPECT_EQ(Printed(held), "LIST(2) [1 2]");
}

TEST(Value_List, NullPayloadsGiveAnEmptyList) {
  for (const Qv_Value& value : {Qv_Zero_Value, Qv_No_Value, Qv_Value(Qv_Value_List())}) {
    Qv_Value_List list = List_Of({1});
    // Assignment has to drop the data the list already holds, which is why it starts with an item.
    // The constructor is checked separately below.
    list = value;
    EXPECT_EQ(list.List_Data(), nullptr) << Printed(value);
    EXPECT_EQ(Qv_Value_List(value).List_Data(), nullptr) << Printed(value);
  }
}

TEST(Value_List, LengthIsNotLimitedTo16Bits) {
  Qv_Value_List list;
  // An unsigned 16 bit count would wrap at 65536 and report 4464 here.
  for (int i = 0; i < 70000; ++i) list.Add(i);
  EXPECT_EQ(list.Length(), 70000);
  EXPECT_FALSE(list.Is_Empty());
  EXPECT_EQ(static_cast<int>(list.Get_Nth(69999)), 69999);
}

// A list holding itself as its last item. The test breaks the cycle at the
// end so the data is freed.
class Self_Containing_List : public testing::Test {
 protected:
  // The item is a value holding the list's own data, so at this point the data has two holders. A
  // unique Add would copy it first, and the copy would then hold the old list instead of itself.
  // The false flag puts the item into the data it refers to.
  static Qv_Value_List Make(std::initializer_list<int> numbers) {
    Qv_Value_List list = List_Of(numbers);
    list.Add(Qv_Value(list), true, false);
    return list;
  }
  // Removes the last item, through which the data holds itself. The flag must be false here too:
  // the data has other holders, so a unique Delete would work on a copy and leave the cycle in the
  // old data.
  static void Break_Cycle(Qv_Value_List& list) {
    list.Move_Last();
    list.Delete(false);
  }
};

TEST_F(Self_Containing_List, PrintsABackReference) {
  Qv_Value_List list = Make({1, 2});
  // The list is printed once more as its own third item, with its length, and only the contents of
  // that inner one are cut to three dots.
  EXPECT_EQ(Printed(list), "LIST(3) [1 2 LIST(3) [...]]");
  Break_Cycle(list);
}

TEST_F(Self_Containing_List, ComparisonTerminates) {
  Qv_Value_List a = Make({1, 2});
  Qv_Value_List b = Make({1, 2});
  Qv_Value_List c = Make({1, 3});
  const Qv_Value va = a;
  const Qv_Value vb = b;
  const Qv_Value vc = c;

  // The first check compares data with itself, the next two compare separate cycles of the same
  // shape. The third list differs at its second item, before its cycle begins.
  EXPECT_TRUE(va == va);
  EXPECT_TRUE(va == vb);
  EXPECT_FALSE(va != vb);
  EXPECT_FALSE(va == vc);
  EXPECT_TRUE(va != vc);

  Break_Cycle(a);
  Break_Cycle(b);
  Break_Cycle(c);
}

// The message is a regular expression, so the asterisks and dots in it are escaped. Its leading ^
// ties it to the start of the error output.
struct Fatal_Case {
  const char* name;
  std::function<void()> misuse;
  const char* message;
};

class Value_List_Fatal_Test : public testing::TestWithParam<Fatal_Case> {};

TEST_P(Value_List_Fatal_Test, StopsWithItsMessage) {
  Qv_Error_Hook = nullptr;
  // The misuse runs in a child process, so the abort ends that process and not the tests. Both the
  // signal and the error output have to match.
  EXPECT_EXIT(GetParam().misuse(), testing::KilledBySignal(SIGABRT), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Misuse, Value_List_Fatal_Test,
    testing::Values(
        Fatal_Case{"GetWithoutCurrent", [] { (void)List_Of({1}).Get(); },
                   "^\\*\\* Quarvel Error: \\*\\* Qv_Value_List::Get: no item is current\n\n"},
        Fatal_Case{"GetTypeWithoutCurrent", [] { (void)List_Of({1}).Get_Type(); },
                   "^\\*\\* Quarvel Error: \\*\\* Qv_Value_List::Get_Type: no item is current\n\n"},
        Fatal_Case{"SetWithoutCurrent", [] { Qv_Value_List().Set(Qv_Value(1)); },
                   "^\\*\\* Quarvel Error: Set called while no item is current\n\n"},
        Fatal_Case{"DeleteWithoutCurrent", [] { List_Of({1}).Delete(); },
                   "^\\*\\* Quarvel Error: \\*\\* Qv_Value_List::Delete: no item is current\n\n"},
        Fatal_Case{"GetNthBeyondLength", [] { (void)List_Of({1, 2, 3}).Get_Nth(3); },
                   "^\\*\\* Quarvel_Error: Value list is too short, len = 3 but requested 3\n"},
        Fatal_Case{"MoveNthOnEmptyData",
                   [] {
                     // Data that has lost its only item gives the message about the length, unlike
                     // a list without data. A negative index means the head, but here there is
                     // none to move to.
                     Qv_Value_List list = List_Of({1});
                     list.Move_First();
                     list.Delete();
                     list.Move_Nth(-1);
                   },
                   "^\\*\\* Quarvel_Error: Value list is too short, len = 0 but requested -1\n"},
        Fatal_Case{"GetNthWithoutData", [] { (void)Qv_Value_List().Get_Nth(0); },
                   "^\\*\\* Quarvel Error: Value list is empty in Get_Nth\n"},
        Fatal_Case{"MoveNthWithoutData", [] { Qv_Value_List().Move_Nth(0); },
                   "^\\*\\* Quarvel Error: Value list is empty in Move_Nth\n"},
        Fatal_Case{"NonListValue", [] { Qv_Value_List list(Qv_Value(5)); },
                   "^\\*\\* Quarvel_Error: Tried to set a Qv_Value_List with a non list value = "
                   "5\n\\*\\*  Program aborted\\.\n"}),
    quarvel_tests::Row_Name());

}  // namespace
