// The look type's names and the look check every look switch makes.
#include "widgets/looks/widget_look.h"

#include <sstream>

#include <gtest/gtest.h>

#include "values_objects/values/type_handler.h"

namespace {

// Goes through the value's stream operator, the same path that error messages take when they print
// a value.
std::string Printed(const Qv_Value& value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// The native name is an alias for reading only: it parses to the Windows look and prints as
// Windows, so the text does not survive a round trip. An unknown name gives an empty value and
// does not stop the program.
TEST(Widget_Look_Names, Parse_And_Print_Through_The_Type_Handler) {
  const Qv_Type_Handler* handler = Qv_Find_Type_Handler(Qv_Widget_Look_Type::ID);
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->Parse("Qv_MOTIF_LOOK"), Qv_Widget_Look_Value(Qv_MOTIF_LOOK));
  EXPECT_EQ(handler->Parse("Qv_WINDOWS_LOOK"), Qv_Widget_Look_Value(Qv_WINDOWS_LOOK));
  EXPECT_EQ(handler->Parse("Qv_MACINTOSH_LOOK"), Qv_Widget_Look_Value(Qv_MACINTOSH_LOOK));
  EXPECT_EQ(handler->Parse("Qv_NATIVE_LOOK"), Qv_Widget_Look_Value(Qv_WINDOWS_LOOK));
  EXPECT_FALSE(handler->Parse("Qv_BEOS_LOOK").Has_Value());
  EXPECT_EQ(Printed(handler->Parse("Qv_NATIVE_LOOK")), "Qv_WINDOWS_LOOK");
  EXPECT_EQ(Printed(Qv_Widget_Look_Value(Qv_MACINTOSH_LOOK)), "Qv_MACINTOSH_LOOK");
}

// The zero value counts as number 0, which is Motif.
TEST(Widget_Look_Check, Accepts_Looks_And_The_Zero_Value) {
  EXPECT_EQ(Qv_Checked_Look(Qv_Widget_Look_Value(Qv_MACINTOSH_LOOK)), Qv_MACINTOSH_LOOK);
  EXPECT_EQ(Qv_Checked_Look(Qv_Zero_Value), Qv_MOTIF_LOOK);
}

// The integer 1 is the number of the Windows look, yet it is refused for its type.
TEST(Widget_Look_Check_Death, A_Value_Of_Another_Type_Stops) {
  EXPECT_DEATH(Qv_Checked_Look(Qv_Value(1)),
               "\\*\\* Tried to assign a Qv_Widget_Look enum with a non Qv_Widget_Look wrapper: 1\n");
}

// 3 is the first number past the looks.
TEST(Widget_Look_Check_Death, A_Look_Outside_The_Three_Stops) {
  EXPECT_DEATH(Qv_Checked_Look(Qv_Value::Of_Enum(Qv_Widget_Look_Type::ID, 3)), "Unknown Look parameter");
}

}  // namespace
