/*
 * Checks the state that Qv_Start_Up leaves behind: type ids, standard styles, slot names and
 * printed alignments. Apart from the death test, nothing here calls it, so it must have run in
 * this process before the tests do. They only read that shared state, so their order doesn't
 * matter.
 */
#include "toolkit/start_up.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/core/standard_styles.h"
#include "values_objects/constraints/constraint.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/constraints/parameterised_formulas.h"
#include "values_objects/constraints/web.h"
#include "values_objects/lists/point_list.h"
#include "values_objects/load_save/load_save_context.h"
#include "values_objects/load_save/object_records.h"
#include "values_objects/objects/slot_key.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/images/image_array.h"
#include "windows_layer/input/input_char.h"
#include "windows_layer/styles/cursor.h"
#include "windows_layer/styles/font.h"
#include "windows_layer/styles/style.h"
#include "windows_layer/time/time_value.h"

namespace {

// Gives what the value's stream operator writes, so that tests can compare it as a string.
template <typename Printable>
std::string Printed(const Printable& printable) {
  std::ostringstream stream;
  stream << printable;
  return stream.str();
}

// Start-up is the first to take ids from the counter, so every program sees
// the same ids: the counter's numbers from 500 on, in layer order.
TEST(Start_Up, HandsOutTheCountersTypeIdsInLayerOrder) {
  // The order of this list is the expectation itself: a type registered earlier or later shifts
  // the number of those after it, and so fails here.
  const Qv_ID_Tag in_order[] = {
      Qv_Point_List::Point_List_Type_ID(), Qv_Point_Array::Point_Array_Type_ID(),
      Qv_Load_Save_Context_Traits::Type_ID(), Qv_Load_Method_Type::ID, Qv_Save_Method_Type::ID,
      Qv_Save_Object_Method_Type::ID, Qv_Object_Method_Type::ID, Explicit_Set::Type_ID(),
      Formula_Constraint::Type_ID(), Key_Store::Key_Store_Type_ID(), Part_Key_Store::Part_Key_Store_Type_ID(),
      Web_Constraint::Type_ID(),
      Qv_Qv_Drawonable_Type(), Qv_Input_Char_Type(), Qv_Style_Type(), Qv_Font_Type(), Qv_Time_Type(),
      Qv_Image_Array_Type(), Qv_Cursor_Type(),
      Qv_Timer_Method_Type::ID, Qv_Draw_Method_Type::ID, Qv_Invalid_Method_Type::ID,
      Qv_Point_In_Method_Type::ID, Qv_Point_In_Or_Self_Method_Type::ID,
      Qv_Translate_Coordinates_Method_Type::ID, Qv_Item_Method_Type::ID, Qv_Alignment_Type::ID,
  };
  // Only the number part of an id is compared, as the class is held in other bits. Point_List is
  // 500 and Part_Key_Store 510; the skip of four then makes Web_Constraint 515, and the list ends
  // with Qv_Alignment_Type at 530.
  int number = 500;
  for (Qv_ID_Tag id : in_order) {
    EXPECT_EQ(id & Qv_NUMBER_MASK, number++) << std::hex << id;
    // The four other parameter stores have no accessors of their own.
    if (id == Part_Key_Store::Part_Key_Store_Type_ID()) number += 4;
  }
  EXPECT_EQ(Qv_ID_Class(Qv_Draw_Method_Type::ID), Qv_METHOD_CLASS);
  EXPECT_EQ(Qv_ID_Class(Qv_Alignment_Type::ID), Qv_ENUM_CLASS);
}

TEST(Start_Up, StandardStylesShareDataAndPrintTheirNames) {
  // Equal data pointers show that these are one style under several names, not just styles that
  // look alike.
  EXPECT_EQ(Qv_Line_1.Get_Data(), Qv_Black.Get_Data());
  EXPECT_EQ(Qv_Thin_Line.Get_Data(), Qv_Black.Get_Data());
  EXPECT_NE(Qv_Line_2.Get_Data(), Qv_Black.Get_Data());
  // The two leading spaces are part of the registered name, so the comparison must keep them.
  EXPECT_EQ(Printed(Qv_Diamond_Stipple), "  Qv_Diamond_Stipple");
  EXPECT_EQ(Printed(Qv_Motif_Light_Orange), "Qv_Motif_Light_Orange");
  EXPECT_EQ(Qv_Dotted_Line.All_Properties().dash_list, (std::vector<uint8_t>{2, 2}));
  EXPECT_EQ(Qv_Opaque_Diamond_Stipple.All_Properties().fill_style, Qv_Opaque_Stippled_Fill);
  int width = 0, height = 0;
  Qv_Diamond_Stipple.All_Properties().stipple.Image_Size(width, height);
  EXPECT_EQ(width, 8);
  EXPECT_EQ(height, 8);
}

TEST(Start_Up, RegistersTheGraphicsSlotNames) {
  EXPECT_EQ(Qv_Find_Slot_Key("LEFT"), LEFT);
  EXPECT_EQ(Qv_Find_Slot_Key("~OBJECT_IN_PROGRESS~"), INTERNAL_OBJECT_IN_PROGRESS);
  EXPECT_EQ(Qv_Find_Slot_Key("Y_OFFSET"), Y_OFFSET);
  EXPECT_STREQ(Qv_Find_Slot_Name(NO_INHERIT), "NO_INHERIT");
  // A key without a name gives a null pointer, not an empty string, so callers have to test for it
  // before printing.
  EXPECT_EQ(Qv_Find_Slot_Name(178), nullptr);
  EXPECT_STREQ(Qv_Find_Slot_Name(INTERNAL_INTER_LIST), "~INTER_LIST~");  // named by the interactor layer
}

TEST(Start_Up, AlignmentsPrintByName) {
  EXPECT_EQ(Printed(Qv_CENTER_ALIGN), "Qv_CENTER_ALIGN");
  // The first check prints the constant, this one a value wrapped in Qv_Alignment_Value; both must
  // give the name and not a number.
  EXPECT_EQ(Printed(Qv_Alignment_Value(Qv_RIGHT_ALIGN)), "Qv_RIGHT_ALIGN");
}

TEST(Start_Up_Death, RunsOncePerProcess) {
  // The second call is the misuse: it dies in a child process, and either message is accepted
  // because the pattern joins the two with a bar.
  EXPECT_DEATH(Qv_Start_Up(), "has been overwritten|has already been used");
}

}  // namespace
