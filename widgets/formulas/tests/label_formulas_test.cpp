// What a widget shows, from the value or command in its COMMAND, and the
// command a panel item takes from its ITEM.
#include "widgets/formulas/label_formulas.h"

#include <string>

#include <gtest/gtest.h>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/groups/aggregates.h"
#include "graphics/shapes/standard_shapes.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/shared_string.h"
#include "widgets/formulas/tests/test_widgets.h"
#include "widgets/test_support/widget_scene.h"

namespace {

using quarvel_tests::PrintTo;

using formula_tests::Test_Button;
using formula_tests::Test_Item;

// Settles the scene before reading, so a test can change a slot and ask for the text at once. A
// result that is no string comes back as a marker text, so the comparison fails readably instead
// of converting an object to a string.
std::string Shown_Text(const Qv_Object& widget) {
  widget_scene::Settle();
  const Qv_Value& shown = widget.Get(INTERNAL_REAL_STRING_OR_OBJ);
  return shown.Type() == Qv_STRING_ID ? Qv_String(shown).Text() : "(not a string)";
}

// Reads the slot afresh at each call, so tests call it again after a change instead of keeping a
// list.
Qv_Value_List Parts(const Qv_Object& widget) { return Qv_Value_List(widget.Get(GRAPHICAL_PARTS)); }

struct Label_Case {
  const char* name;
  Qv_Value (*label)();     // the command's LABEL; null to put the value into COMMAND itself
  // Called only when label is null, so rows that give a label leave this null.
  Qv_Value (*in_command)();
  std::string shown;
};

class Shown_Labels : public ::testing::TestWithParam<Label_Case> {};

// Prints far past the cut. "LIST(40) [" takes 10 characters, and the 18 numbers 1000 to 1017 with
// 17 blanks between them take 89, so the 99th character is the last digit of 1017.
Qv_Value Long_List() {
  Qv_Value_List list;
  for (int i = 0; i < 40; ++i) list.Add(1000 + i);
  return Qv_Value(list);
}

TEST_P(Shown_Labels, Come_From_The_Command_Or_The_Value) {
  Qv_Object button = Test_Button().Create();
  if (GetParam().label != nullptr) {
    button.Get_Slot_Object(COMMAND).Set(LABEL, GetParam().label());
  } else {
    // The command part made from the prototype has to go first, as COMMAND is to hold the bare
    // value.
    button.Remove_Part(COMMAND);
    button.Set(COMMAND, GetParam().in_command(), Qv_Set_May_Create);
  }
  EXPECT_EQ(Shown_Text(button), GetParam().shown);
  button.Destroy();
}

INSTANTIATE_TEST_SUITE_P(
    Values, Shown_Labels,
    ::testing::Values(
        Label_Case{"command_label", [] { return Qv_Value("Open"); }, nullptr, "Open"},
        Label_Case{"command_label_number", [] { return Qv_Value(42); }, nullptr, "42"},
        Label_Case{"string_in_command", nullptr, [] { return Qv_Value("Save"); }, "Save"},
        Label_Case{"number_in_command", nullptr, [] { return Qv_Value(42); }, "42"},
        Label_Case{"long_print_cut_at_99", [] { return Long_List(); }, nullptr,
                   std::string("LIST(40) [1000 1001 1002 1003 1004 1005 1006 1007 1008 1009 1010 1011 1012 "
                               "1013 1014 1015 1016 1017")}),
    quarvel_tests::Row_Name());

TEST(Shown_Label, Of_A_Widget_Without_Command_Is_The_Null_Object) {
  Qv_Object button = Test_Button().Create();
  button.Remove_Part(COMMAND);
  button.Set(COMMAND, 0, Qv_Set_May_Create);
  widget_scene::Settle();
  const Qv_Value& shown = button.Get(INTERNAL_REAL_STRING_OR_OBJ);
  // The value has to be zero and also convert to an object handle, so an empty string in the slot
  // would not do.
  EXPECT_FALSE(shown.Is_Nonzero());
  EXPECT_FALSE(Qv_Object(shown).Valid());
  button.Destroy();
}

// An ownerless label is adopted: the button becomes its owner and also keeps it in
// ~ATTACHED_OBJECT~. Replacing the label with a string must undo the adoption.
TEST(Shown_Label, A_Label_Object_Of_Nobody_Becomes_The_One_Graphical_Part) {
  Qv_Object button = Test_Button().Create();
  Qv_Object label = Qv_Rectangle.Create("label_box");
  const Qv_Object command = button.Get_Slot_Object(COMMAND);
  command.Set(LABEL, label);
  widget_scene::Settle();
  EXPECT_EQ(Qv_Object(button.Get(INTERNAL_REAL_STRING_OR_OBJ)), label);
  EXPECT_EQ(label.Get_Owner_Object(), button);
  EXPECT_EQ(button.Get_Slot_Object(INTERNAL_ATTACHED_OBJECT), label);
  // Stops the test here on a wrong length, since the next check reads element 0.
  ASSERT_EQ(Parts(button).Length(), 1);
  EXPECT_EQ(Qv_Object(Parts(button).Get_Nth(0)), label);

  command.Set(LABEL, "Text");
  EXPECT_EQ(Shown_Text(button), "Text");
  EXPECT_EQ(Parts(button).Length(), 0);
  // The dropped label loses its owner but is not destroyed, so the test still has to destroy it.
  EXPECT_FALSE(label.Get_Owner_Object().Valid());
  label.Destroy();
  button.Destroy();
}

// Having an owner already is what prevents adoption: the button shows the rectangle while holder
// keeps it as a part. The button is destroyed first, and the label is left to holder.
TEST(Shown_Label, A_Label_Object_Owned_Elsewhere_Is_Shown_Without_Being_Taken) {
  Qv_Object holder = Qv_Aggregate.Create("label_holder");
  Qv_Object label = Qv_Rectangle.Create("held_label");
  holder.Add_Part(label);
  Qv_Object button = Test_Button().Create();
  button.Get_Slot_Object(COMMAND).Set(LABEL, label);
  widget_scene::Settle();
  EXPECT_EQ(Qv_Object(button.Get(INTERNAL_REAL_STRING_OR_OBJ)), label);
  EXPECT_EQ(label.Get_Owner_Object(), holder);
  button.Destroy();
  holder.Destroy();
}

// With no command in between, the object found in COMMAND is both the thing shown and a part of
// the button.
TEST(Shown_Label, A_Graphical_Object_In_Command_Is_Shown_Itself) {
  Qv_Object button = Test_Button().Create();
  Qv_Object picture = Qv_Rectangle.Create("picture");
  button.Remove_Part(COMMAND);
  button.Set(COMMAND, picture, Qv_Set_May_Create);
  widget_scene::Settle();
  EXPECT_EQ(Qv_Object(button.Get(INTERNAL_REAL_STRING_OR_OBJ)), picture);
  EXPECT_EQ(picture.Get_Owner_Object(), button);
  button.Destroy();
}

// EXPECT_DEATH runs the block in a child process, so nothing made in it needs destroying here.
// Both objects are given names because the message prints them, and the asterisks are escaped
// because the expected text is a regular expression.
TEST(Shown_Label_Death, A_Command_Slot_Holding_Another_Object_Stops) {
  EXPECT_DEATH(
      {
        Qv_Object button = Test_Button().Create("odd_button");
        button.Remove_Part(COMMAND);
        button.Set(COMMAND, Qv_Root_Object.Create("plain_object"), Qv_Set_May_Create);
        widget_scene::Settle();
        button.Get(INTERNAL_REAL_STRING_OR_OBJ);
      },
      "\\*\\* Quarvel_Error: Object <plain_object> being added as part of widget <odd_button> should be a "
      "Command or Graphical Object\n");
}

// Two formulas work in a row: ITEM is copied to COMMAND, and the label formula then reads COMMAND.
// Shown_Text comes before the look at COMMAND because it settles the scene, which lets the copy
// happen.
TEST(Item_To_Command, A_String_Becomes_The_Command_And_The_Label) {
  Qv_Object item = Test_Item().Create();
  item.Set(ITEM, "Open");
  EXPECT_EQ(Shown_Text(item), "Open");
  EXPECT_STREQ(Qv_String(item.Get(COMMAND)).Text(), "Open");
  item.Set(ITEM, 7);
  EXPECT_EQ(Shown_Text(item), "7");
  item.Destroy();
}

TEST(Item_To_Command, A_Command_Belonging_Elsewhere_Is_Instanced_For_Each_Item) {
  Qv_Object owner = Qv_Command.Create("command_owner");
  Qv_Object shared = Qv_Command.Create("shared_command");
  shared.Set(LABEL, "Shared");
  // Being a part of owner is what makes the items take instances; an ownerless command would be
  // adopted itself.
  owner.Add_Part(shared);
  Qv_Object first = Test_Item().Create();
  Qv_Object second = Test_Item().Create();
  first.Set(ITEM, shared);
  second.Set(ITEM, shared);
  EXPECT_EQ(Shown_Text(first), "Shared");
  EXPECT_EQ(Shown_Text(second), "Shared");
  const Qv_Object first_command = first.Get_Slot_Object(COMMAND);
  const Qv_Object second_command = second.Get_Slot_Object(COMMAND);
  EXPECT_NE(first_command, shared);
  EXPECT_NE(first_command, second_command);
  // The instance sets no LABEL of its own, so "Shared" reaches the item by inheritance from the
  // shared command.
  EXPECT_EQ(first_command.Get_Prototype(), shared);
  EXPECT_EQ(first_command.Get_Owner_Object(), first);
  EXPECT_EQ(first.Get_Slot_Object(INTERNAL_ATTACHED_COMMAND), first_command);
  EXPECT_EQ(shared.Get_Owner_Object(), owner);
  first.Destroy();
  second.Destroy();
  owner.Destroy();
}

// The opposite case to the shared command: with no owner to respect, the item takes the very
// object given and makes no instance.
TEST(Item_To_Command, A_Command_Of_Nobody_Becomes_The_Command_Part) {
  Qv_Object command = Qv_Command.Create("free_command");
  command.Set(LABEL, "Free");
  Qv_Object item = Test_Item().Create();
  item.Set(ITEM, command);
  EXPECT_EQ(Shown_Text(item), "Free");
  EXPECT_EQ(item.Get_Slot_Object(COMMAND), command);
  EXPECT_EQ(command.Get_Owner_Object(), item);
  // A string afterwards replaces the command part.
  item.Set(ITEM, "Plain");
  EXPECT_EQ(Shown_Text(item), "Plain");
  // The replaced command is released, not destroyed, which is why item and command are destroyed
  // separately below.
  EXPECT_FALSE(command.Get_Owner_Object().Valid());
  item.Destroy();
  command.Destroy();
}

}  // namespace
