/*
 * Round-trips an input character through the general value type. The packed integer becomes the
 * payload, and the type tag decides how the value is printed, parsed and converted back. Zero
 * values convert to the default character, while a plain 5 ends the process.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "values_objects/values/type_handler.h"
#include "values_objects/values/value.h"
#include "windows_layer/input/input_char.h"

namespace {

TEST(Input_Char, ValuesHoldThePackedCharacter) {
  const Qv_Input_Char c("SHIFT_DOUBLE_RIGHT_UP");
  const Qv_Value value = c.Pack_As_Value();
  EXPECT_EQ(value.Type(), Qv_Input_Char_Type());
  EXPECT_TRUE(Qv_Is_Enum_ID(value.Type()));
  EXPECT_EQ(value.Payload(), c.Packed());
  EXPECT_EQ(Qv_Input_Char(value), c);
  EXPECT_EQ(Qv_Input_Char(Qv_Value(0)), Qv_Input_Char());
  EXPECT_EQ(Qv_Input_Char(Qv_Zero_Value), Qv_Input_Char());

  std::ostringstream printed;
  printed << value;
  EXPECT_EQ(printed.str(), "SHIFT_DOUBLE_RIGHT_UP");
}

TEST(Input_Char, TheValueTypeParsesNamesWithoutStopping) {
  const Qv_Type_Handler* handler = Qv_Find_Type_Handler(Qv_Input_Char_Type());
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(Qv_Input_Char(handler->Parse("MIDDLE_DOWN")), Qv_Input_Char("MIDDLE_DOWN"));
  // An unknown name is reported through the type of the returned value, so a caller has to check
  // that type before using the result.
  EXPECT_EQ(handler->Parse("NO_SUCH_KEY").Type(), Qv_No_Value.Type());
}

TEST(Input_CharDeathTest, AValueOfAnotherTypeStops) {
  EXPECT_DEATH(Qv_Input_Char{Qv_Value(5)},
               "^\\*\\* Tried to set an Qv_Input_Char with a non Qv_Input_Char wrapper\\.\n");
}

}  // namespace
