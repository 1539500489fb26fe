/*
 * Checks how Qv_String handles share counted text, and how Qv_Value holds strings and doubles in
 * the same counted form. Copying a handle or value adds a reference, and asking for writable text
 * splits shared data first. The tests follow this through reference counts and data addresses,
 * since equal text alone would not tell sharing from copying. A null string, which has no data, is
 * kept apart from an empty one throughout.
 */
#include "values_objects/values/shared_string.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>

#include "values_objects/support/copy_string.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/double_data.h"

namespace {

// The string must hold data, because Data() is followed without a check.
int32_t Count_Of(const Qv_String& string) { return string.Data()->Reference_Count(); }

// Converting to a writable char* is what separates the two handles, before anything is written.
// The shared count of 2 becomes 1 on each side, so the capital L shows in second alone.
TEST(String, WritableTextGivesTheTakerItsOwnCopy) {
  Qv_String first("label");
  Qv_String second = first;
  EXPECT_EQ(Count_Of(first), 2);

  char* text = second;
  text[0] = 'L';
  EXPECT_STREQ(first.Text(), "label");
  EXPECT_STREQ(second.Text(), "Label");
  EXPECT_EQ(Count_Of(first), 1);
  EXPECT_EQ(Count_Of(second), 1);

  // Unshared data is changed in place.
  const char* before = second.Text();
  // The count is 1 by now, so the conversion has nothing to separate and gives the same address.
  char* again = second;
  EXPECT_EQ(again, before);
}

TEST(String, NullAndEmptyAreDistinct) {
  const Qv_String empty("");
  EXPECT_TRUE(Qv_Handle_Is_Set(empty));
  EXPECT_TRUE(empty == "");
  EXPECT_FALSE(empty == static_cast<const char*>(nullptr));
  EXPECT_FALSE(empty == Qv_No_String);

  Qv_String null_string(static_cast<const char*>(nullptr));
  EXPECT_FALSE(Qv_Handle_Is_Set(null_string));
  EXPECT_EQ(null_string.Text(), nullptr);
  // Asking a null string for writable text gives null and does not create an empty text.
  EXPECT_EQ(static_cast<char*>(null_string), nullptr);
  EXPECT_TRUE(null_string == static_cast<const char*>(nullptr));
  EXPECT_FALSE(null_string == "");
  EXPECT_TRUE(null_string == Qv_No_String);
}

// Qv_Handle_Equal compares which data is held, while == compares the characters, case included.
// Values holding strings compare by text as well.
TEST(String, SeparateEqualTextsCompareEqualAsHandlesAndValues) {
  const Qv_String first("Goodbye, world!");
  const Qv_String second("Goodbye, world!");
  EXPECT_FALSE(Qv_Handle_Equal(first, second));
  EXPECT_TRUE(first == second);
  EXPECT_FALSE(first == Qv_String("Goodbye, World!"));
  EXPECT_TRUE(Qv_Value(first) == Qv_Value(second));
  EXPECT_FALSE(Qv_Value(first) != Qv_Value(second));
}

TEST(String, AssignmentsFromTextsValuesAndStrings) {
  Qv_String string("old");
  // Keeps a second reference to the old data, so the next assignment must replace the data of
  // string and not write into the shared text.
  const Qv_String keeper = string;
  string = "new";
  EXPECT_STREQ(keeper.Text(), "old");
  EXPECT_STREQ(string.Text(), "new");
  string = static_cast<const char*>(nullptr);
  EXPECT_FALSE(Qv_Handle_Is_Set(string));

  const Qv_Value value("from value");
  string = value;
  EXPECT_EQ(string.Data(), value.Counted_Data());
  EXPECT_EQ(Count_Of(string), 2);

  const Qv_String from_value(value);
  EXPECT_EQ(Count_Of(string), 3);
  // The count had reached 3 with value, string and from_value. Moving string over to keeper's data
  // leaves the first two references.
  string = keeper;
  EXPECT_EQ(Count_Of(from_value), 2);

  Qv_Value shared = keeper;
  EXPECT_EQ(shared.Type(), Qv_STRING_ID);
  EXPECT_EQ(shared.Counted_Data(), keeper.Data());
}

TEST(String, AStringTakesOverTheReferenceOfAValueMovedIn) {
  Qv_String string = Qv_Value("first");
  EXPECT_EQ(Count_Of(string), 1);
  Qv_Value value = string;
  // Both sides hold the same data with a count of 2. The move must empty value and leave 1: an
  // extra reference would leave 2, and dropping both would free text still in use.
  string = std::move(value);  // the same data
  EXPECT_EQ(value.Type(), Qv_NO_VALUE_ID);
  EXPECT_EQ(Count_Of(string), 1);
  string = Qv_Value("second");
  EXPECT_EQ(string, "second");
  EXPECT_EQ(Count_Of(string), 1);
}

TEST(String, AdoptedTextIsFreedWithTheData) {
  char* text = Qv_Copy_String("adopted");
  // With false the string keeps the given buffer itself, as the equal addresses show, so the
  // caller must not free it.
  const Qv_String string(text, false);
  EXPECT_EQ(string.Text(), text);
}

TEST(String, PrintsTheTextAndNothingForNull) {
  std::ostringstream out;
  out << Qv_String("text") << "|" << Qv_No_String << "|";
  EXPECT_EQ(out.str(), "text||");
}

TEST(String, TheDataNamesItselfByItsTextAndMakesValuesFromNames) {
  const Qv_String string("Hello");
  EXPECT_STREQ(string.Data()->Name(), "Hello");
  // Existing data serves as a maker of new values of its own type; its own text stays out of the
  // result.
  const Qv_Value made = string.Data()->Value_From_Name("World");
  EXPECT_EQ(made.Type(), Qv_STRING_ID);
  EXPECT_NE(made.Counted_Data(), string.Data());
  EXPECT_EQ(Qv_String(made), "World");
}

// Runs in a child process because the abort would end the test program. The message shows the
// refused value, here 2.5.
TEST(String, SettingFromAnotherTypeStops) {
  Qv_Error_Hook = nullptr;
  EXPECT_EXIT(Qv_String string{Qv_Value(2.5)}, testing::KilledBySignal(SIGABRT),
              "^\\*\\* Tried to set a Qv_String with a non Qv_String wrapper: 2\\.5\n\\*\\*  Program aborted");
}

TEST(Double, CopiedValuesShareOneDataUntilOneIsAssigned) {
  Qv_Value first(1.0 / 3.0);
  const Qv_Value second = first;
  EXPECT_EQ(first.Counted_Data(), second.Counted_Data());
  EXPECT_EQ(first.Counted_Data()->Reference_Count(), 2);
  // Assigning gives first other data instead of changing the shared number, so second keeps 1/3 as
  // the one remaining holder.
  first = 2.0;
  EXPECT_EQ(second.Counted_Data()->Reference_Count(), 1);
  EXPECT_EQ(static_cast<double>(second), 1.0 / 3.0);
}

TEST(Double, EqualNumbersInSeparateDataAreEqual) {
  Qv_Value first(0.5);
  Qv_Value second(0.5);
  EXPECT_TRUE(first.Counted_Data()->Equals(*second.Counted_Data()));
  // The number 0.5 and the text "0.5" differ in type, so they are not equal even though they print
  // alike.
  EXPECT_FALSE(first.Counted_Data()->Equals(*Qv_Value("0.5").Counted_Data()));
  // With one reference there is nothing to separate, so the same data comes back.
  Qv_Wrapper* unique = first.Counted_Data()->Make_Unique();
  EXPECT_EQ(unique, first.Counted_Data());
}

}  // namespace
