// The quit command: its label and accelerator formulas by the widget that
// holds it, the prototype's fixed accelerator, an instance's own label, a
// holder of the wrong look type, and stopping the main loop.
#include <string>

#include <gtest/gtest.h>

#include "graphics/shapes/standard_shapes.h"
#include "interactors/core/interactor_slot_keys.h"
#include "tests/support/row_names.h"
#include "values_objects/values/shared_string.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/buttons/tests/button_test_scene.h"
#include "widgets/commands/quit_command.h"
#include "widgets/looks/widget_look.h"
#include "windows_layer/input/input_char.h"
#include "windows_layer/time/main_loop_flag.h"

namespace {

using quarvel_tests::PrintTo;

// A value of another type gives a marker text, so a comparison fails with a readable message and
// no string is built from a non-string.
std::string Text(const Qv_Value& value) {
  return value.Type() == Qv_STRING_ID ? Qv_String(value).Text() : "<not a string>";
}

// The value is tested for presence first, because an accelerator formula may give none and then
// there is no key to unwrap.
bool Is_Control_Q(const Qv_Value& value) {
  return value.Has_Value() && Qv_Input_Char(value) == Qv_Input_Char("CONTROL_q");
}

// How the command gets its holder: not at all, as the COMMAND part of a button, or only through
// SAVED_OLD_OWNER, which names a rectangle without making the command its part.
enum class Holder { none, button, plain_object };

struct Quit_Row {
  const char* name;
  Holder holder;
  // Applied only when the holder is a button; the other rows carry a value that the test does not
  // read.
  Qv_Widget_Look look;
  const char* label;
  // What the accelerator formula should give, not what the command's ACCELERATOR slot holds; that
  // slot is Control+q in each row.
  bool control_q;
};

class Quit_Label : public ::testing::TestWithParam<Quit_Row> {};

TEST_P(Quit_Label, Follows_The_Look_Of_The_Holder) {
  const Quit_Row& row = GetParam();
  Qv_Object command = Qv_Quit_No_Ask_Command.Create();
  Qv_Object holder;
  if (row.holder == Holder::button) {
    holder = Qv_Button.Create();
    holder.Set(WIDGET_LOOK, Qv_Widget_Look_Value(row.look));
    holder.Set_Part(COMMAND, command);
  } else if (row.holder == Holder::plain_object) {
    holder = Qv_Rectangle.Create();
    command.Set(SAVED_OLD_OWNER, holder, Qv_Set_May_Create | Qv_Set_May_Exist);
  }
  widget_scene::Settle();
  EXPECT_EQ(Text(command.Get(LABEL)), row.label);
  // The formula is evaluated for the command by hand, since the prototype's own accelerator is
  // fixed. For the Windows button the formula gives no Control+q while the slot on the next line
  // still does.
  EXPECT_EQ(Is_Control_Q(control_q_or_none.Evaluate_For(command)), row.control_q);
  EXPECT_TRUE(Is_Control_Q(command.Get(ACCELERATOR)));
  // The holder goes first. A command that went with it as a part is no longer valid, and the check
  // on the next line keeps it from being destroyed a second time.
  if (holder.Valid()) holder.Destroy();
  if (command.Valid()) command.Destroy();
}

const Quit_Row quit_rows[] = {
    {"No_Holder", Holder::none, Qv_MOTIF_LOOK, "Quit", true},
    {"Motif_Button", Holder::button, Qv_MOTIF_LOOK, "Quit", true},
    {"Windows_Button", Holder::button, Qv_WINDOWS_LOOK, "Exit", false},
    {"Macintosh_Button", Holder::button, Qv_MACINTOSH_LOOK, "Quit", true},
    {"Holder_Without_A_Look", Holder::plain_object, Qv_MOTIF_LOOK, "Quit", true},
};
INSTANTIATE_TEST_SUITE_P(Holders, Quit_Label, ::testing::ValuesIn(quit_rows), quarvel_tests::Row_Name());

// The label follows a change of holder but not a change of the holder's look. "Exit" stays after
// the button turns to the Macintosh look, and naming another button in SAVED_OLD_OWNER makes the
// formula run again and give "Quit".
TEST(Quit_Command, The_Label_Is_Not_Computed_Again_When_Only_The_Look_Changes) {
  Qv_Object button = Qv_Button.Create();
  button.Set(WIDGET_LOOK, Qv_Widget_Look_Value(Qv_WINDOWS_LOOK));
  Qv_Object command = Qv_Quit_No_Ask_Command.Create();
  button.Set_Part(COMMAND, command);
  widget_scene::Settle();
  ASSERT_EQ(Text(command.Get(LABEL)), "Exit");
  button.Set(WIDGET_LOOK, Qv_Widget_Look_Value(Qv_MACINTOSH_LOOK));
  widget_scene::Settle();
  EXPECT_EQ(Text(command.Get(LABEL)), "Exit");
  Qv_Object other = Qv_Button.Create();
  other.Set(WIDGET_LOOK, Qv_Widget_Look_Value(Qv_MACINTOSH_LOOK));
  command.Set(SAVED_OLD_OWNER, other);
  EXPECT_EQ(Text(command.Get(LABEL)), "Quit");
  other.Destroy();
  button.Destroy();
}

// A label set on the instance replaces the inherited formula, so even the Windows look, which
// would give "Exit", leaves it alone.
TEST(Quit_Command, An_Instance_With_Its_Own_Label_Keeps_It_In_Every_Look) {
  Qv_Object button = Qv_Button.Create();
  Qv_Object command = Qv_Quit_No_Ask_Command.Create();
  command.Set(LABEL, "Goodbye, world!");
  button.Set_Part(COMMAND, command);
  for (Qv_Widget_Look look : {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK}) {
    button.Set(WIDGET_LOOK, Qv_Widget_Look_Value(look));
    widget_scene::Settle();
    EXPECT_EQ(Text(command.Get(LABEL)), "Goodbye, world!");
  }
  button.Destroy();
}

// The death test runs its block in a child process, so the objects are made inside it and need no
// clean-up here. The look is stored as the plain integer 1, which the label formula refuses when
// LABEL is read; the message ends with that value.
TEST(Quit_Command_Death, A_Look_Of_Another_Type_Stops_With_Its_Message) {
  EXPECT_DEATH(
      {
        Qv_Object holder = Qv_Rectangle.Create();
        holder.Set(WIDGET_LOOK, 1, Qv_Set_May_Create | Qv_Set_May_Exist);
        Qv_Object command = Qv_Quit_No_Ask_Command.Create();
        command.Set(SAVED_OLD_OWNER, holder, Qv_Set_May_Create | Qv_Set_May_Exist);
        command.Get(LABEL);
      },
      "Tried to assign a Qv_Widget_Look enum with a non Qv_Widget_Look wrapper: 1");
}

TEST(Quit_Command, Running_It_Twice_In_One_Turn_Only_Clears_The_Running_Flag) {
  Qv_Object command = Qv_Quit_No_Ask_Command.Create();
  // No main loop runs in this test, so the flag is raised by hand to make its clearing visible.
  Qv_Main_Loop_Running = true;
  // The method is taken from the slot and called directly, with the command as its argument, so no
  // button or undo handler takes part.
  const Qv_Object_Method quit(command.Get(DO_METHOD));
  quit(command);
  quit(command);
  EXPECT_FALSE(Qv_Main_Loop_Running);
  command.Destroy();
}

}  // namespace
