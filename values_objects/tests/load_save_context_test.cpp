/*
 * Checks the text format in which values are saved, by comparing exact output and loading it back.
 * A record is D with a number, the type name and the body; R with a number points back to an
 * earlier record, P gives a registered name and N is a null wrapper. Numbers count up in writing
 * order, a list before its elements. The context keeps the records of a load until they are
 * cleared, which is how shared and self-containing lists come back with the same structure.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "values_objects/lists/point_list.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/load_save/load_save_context.h"
#include "values_objects/load_save/value_bodies.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/tests/load_save_test_support.h"
#include "values_objects/values/type_names.h"
#include "values_objects/values/value.h"

namespace load_save_tests {
namespace {

// The list's body is its length followed by one full record per element; a string's body is its
// length and then its text.
const char* const Example_List_Text =
    "D0\nQv_VALUE_LIST\n3\n"
    "D1\nQv_INT\n5\n"
    "D2\nQv_STRING\n2\nab\n"
    "D3\nQv_BOOL\ntrue\n";

Qv_Value_List Example_List() {
  Qv_Value_List list;
  list.Add(5);
  list.Add("ab");
  list.Add(true);
  return list;
}

using Load_Save_Context = Load_Save_Test;

TEST_F(Load_Save_Context, WritesAListOfThreeValuesAsThirteenLinesAndReadsItBack) {
  const Qv_Value_List list = Example_List();
  EXPECT_EQ(Saved(list), Example_List_Text);

  bool failed = true;
  const Qv_Value loaded = Loaded(Example_List_Text, &failed);
  EXPECT_FALSE(failed);
  ASSERT_TRUE(Qv_Value_List::Is_List(loaded));
  EXPECT_TRUE(loaded == Qv_Value(list));
  // The loaded list is equal but must be new data, not the saved list handed back.
  EXPECT_NE(loaded.Counted_Data(), Qv_Value(list).Counted_Data());
}

// R0 stands inside the body of record 0, so the new list has to be known under its number before
// its elements are read.
TEST_F(Load_Save_Context, AListHoldingItselfIsWrittenAsAReferenceAndReadBackAsItself) {
  Qv_Value_List list = Example_List();
  list.Add(Qv_Value(list), true, false);
  const std::string expected =
      "D0\nQv_VALUE_LIST\n4\nD1\nQv_INT\n5\nD2\nQv_STRING\n2\nab\nD3\nQv_BOOL\ntrue\nR0\n";
  EXPECT_EQ(Saved(list), expected);

  const Qv_Value loaded = Loaded(expected);
  Qv_Value_List copy(loaded);
  ASSERT_EQ(copy.Length(), 4);
  EXPECT_EQ(copy.Get_Nth(3).Counted_Data(), loaded.Counted_Data());
  EXPECT_TRUE(copy.Get_Nth(1) == Qv_Value("ab"));
  // A list that holds itself keeps its own count above zero, so neither list would be freed when
  // the handles go. The context lets go of its records first, then both cycles are broken by hand.
  context.Clear_Records();
  Break_Cycle(loaded);
  Break_Cycle(list);
}

TEST_F(Load_Save_Context, SharedWrappersAreNumberedOnceAndCountedValuesWrittenInFullEachTime) {
  const Qv_Value_List list = Example_List();
  const Qv_Value text("xy");
  // The first list uses numbers 0 to 3 and its repeat is just R0. The string becomes D4 and then
  // D5, because strings take numbers but are not written as references.
  EXPECT_EQ(Saved_All({list, list, text, text}),
            std::string(Example_List_Text) + "R0\nD4\nQv_STRING\n2\nxy\nD5\nQv_STRING\n2\nxy\n");
  // A new file numbers from 0 again.
  EXPECT_EQ(Saved(list), Example_List_Text);
}

TEST_F(Load_Save_Context, SharedValuesLoadBackShared) {
  Qv_Value_List inner;
  inner.Add(1);
  Qv_Value_List outer;
  outer.Add(Qv_Value(inner));
  outer.Add(Qv_Value(inner));
  const Qv_Value loaded = Loaded(Saved(outer));
  Qv_Value_List copy(loaded);
  ASSERT_EQ(copy.Length(), 2);
  // The inner list is saved as D1 and then as R1, and both must lead to one wrapper again.
  EXPECT_EQ(copy.Get_Nth(0).Counted_Data(), copy.Get_Nth(1).Counted_Data());
  EXPECT_TRUE(copy.Get_Nth(0) == Qv_Value(inner));
}

TEST_F(Load_Save_Context, NamedValuesAreWrittenByNameAndReadBackAsTheSameWrapper) {
  Qv_Value_List named;
  named.Add(7);
  context.Register_Named_Value("Qv_Red", named);
  EXPECT_STREQ(context.Name_Of(named), "Qv_Red");

  Qv_Value_List holder;
  holder.Add(Qv_Value(named));
  holder.Add(Qv_Value(named));
  const std::string text = Saved(holder);
  // A name takes no number and the contents are not in the text, so the reading context needs the
  // same name registered.
  EXPECT_EQ(text, "D0\nQv_VALUE_LIST\n2\nPQv_Red\nPQv_Red\n");
  Qv_Value_List copy(Loaded(text));
  ASSERT_EQ(copy.Length(), 2);
  EXPECT_EQ(copy.Get_Nth(0).Counted_Data(), named.Data());
  EXPECT_EQ(copy.Get_Nth(1).Counted_Data(), named.Data());
}

TEST_F(Load_Save_Context, ANullWrapperIsTheLineN) {
  EXPECT_EQ(Saved(Qv_Value(static_cast<Qv_Wrapper*>(nullptr))), "N\n");
  // Starts as true so that the check below proves the load cleared it.
  bool failed = true;
  const Qv_Value loaded = Loaded("N\n", &failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(loaded.Type(), Qv_COUNTED_WRAPPER);
  EXPECT_EQ(loaded.Payload(), 0u);
}

// Contexts copy like values: registering through one may not reach another made from the same
// data. The copy reads Qv_INT bodies as bools while the original still reads ints.
TEST_F(Load_Save_Context, RegisteringThroughACopyLeavesTheOriginalAlone) {
  Qv_Load_Save_Context copy = context;
  copy.Register_Loader("Qv_INT", Qv_Load_Bool);
  Qv_Value_List named;
  named.Add(1);
  copy.Register_Named_Value("Only_In_Copy", named);

  EXPECT_EQ(Loaded("D0\nQv_INT\n5\n").Type(), Qv_INT_ID);
  EXPECT_EQ(context.Name_Of(named), nullptr);
  std::istringstream stream("D0\nQv_INT\ntrue\n");
  EXPECT_TRUE(copy.Load(stream) == Qv_Value(true));
}

TEST_F(Load_Save_Context, ClearRecordsForgetsTheRecordsOfTheLastFile) {
  const Qv_Value_List list = Example_List();
  // The returned value is dropped at once, so the R0 below can only be answered from the context's
  // own record.
  Loaded(Example_List_Text);
  std::istringstream reference("R0\n");
  EXPECT_TRUE(context.Load(reference).Has_Value());
  context.Clear_Records();
  std::istringstream after_clear("R0\n");
  // An unknown number gives no value and sets the stream's fail state, and doesn't stop the
  // program.
  EXPECT_FALSE(context.Load(after_clear).Has_Value());
  EXPECT_TRUE(after_clear.fail());
}

TEST(Load_Save_Context_Misuse, ContextsWithoutDataStop) {
  Qv_Error_Hook = nullptr;
  Qv_Load_Save_Context none;
  std::ostringstream out;
  std::istringstream in("N\n");
  EXPECT_DEATH(none.Save(out, Qv_Value(1)),
               "^\\*\\* Quarvel Error: Save called on a NULL load/save context\n");
  EXPECT_DEATH(none.Load(in), "^\\*\\* Quarvel Error: Load called on a NULL load/save context\n");
  Qv_Value_List list;
  // An empty list would be a null load ahead, which has an error of its own; with one element the
  // missing context is what gets reported.
  list.Add(1);
  EXPECT_DEATH(none.Recursive_Load_Ahead(list),
               "^\\*\\* Quarvel Error: Recursive_Load_Ahead called on a NULL load/save context\n");
  EXPECT_DEATH(none.Save_Type_Name(out, "Qv_INT"),
               "^\\*\\* Quarvel Error: Save_Type_Name called on a NULL load/save context\n");
  // Asking for a name is the exception: it answers null and doesn't stop.
  EXPECT_EQ(none.Name_Of(list), nullptr);
}

TEST_F(Load_Save_Context, SavingATypeWithoutASaverOrLoadingAheadNothingStops) {
  std::ostringstream out;
  EXPECT_DEATH(context.Save(out, Qv_Value(static_cast<void*>(nullptr))),
               "^\\*\\* Don't have a method for saving values of type void\\*\n\\*\\*  Program aborted\\.");
  Qv_Value_List empty;
  EXPECT_DEATH(context.Recursive_Load_Ahead(empty),
               "^\\*\\* Quarvel Error: Not allowed to store NULL as a load ahead\n");
}

// Moving only the write position back would leave the old tail and give "shortg first text".
TEST(Rewind_String_Stream, StartsTheTextAfresh) {
  std::ostringstream stream;
  stream << "a long first text";
  Qv_Rewind_String_Stream(stream);
  stream << "short";
  EXPECT_EQ(stream.str(), "short");
}

}  // namespace
}  // namespace load_save_tests
