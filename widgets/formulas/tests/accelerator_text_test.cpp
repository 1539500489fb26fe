// The accelerator text of a widget and the registration of its command's
// accelerator in its window, which move with the command, the accelerator
// and the window; keys typed through the host queue run the command.
#include "widgets/formulas/accelerator_text.h"

#include <string>

#include <gtest/gtest.h>

#include "interactors/commands/undo_handlers.h"
#include "values_objects/values/shared_string.h"
#include "widgets/accelerators/window_accelerators.h"
#include "widgets/formulas/tests/test_widgets.h"
#include "widgets/test_support/widget_scene.h"

namespace {

using formula_tests::Test_Button;

// Counts the runs of the command. It outlives a single test, so SetUp sets it back to 0.
int runs = 0;
void count_run(Qv_Object) { ++runs; }
Qv_Registered_Method<Qv_Object_Method_Type> count_run_wrapper(count_run, "test_count_accelerated_run");

// Gives each test a shown window with an undo handler, and a button outside that window whose
// command counts its runs. The tests set the accelerator and add the button themselves, so the
// button enters the window with its accelerator already in place.
class Accelerator_Text : public ::testing::Test {
 protected:
  void SetUp() override {
    runs = 0;
    window = widget_scene::Shown_Window("accel_text_window", 20, 20, 120, 60);
    handler = Qv_Multiple_Undo_Object.Create();
    window.Set(UNDO_HANDLER, handler);
    button = Test_Button().Create("accel_button");
    // Taken from the button's own slot, so that the tests change the very object the formula
    // reads.
    command = button.Get_Slot_Object(COMMAND);
    command.Set(DO_METHOD, &count_run_wrapper);
  }
  void TearDown() override {
    window.Destroy();
    // The handler was put in a slot of the window by Set, not added as a part, so it is destroyed
    // by itself.
    handler.Destroy();
    widget_scene::Settle();
  }

  // Settles first, so that pending work is done before the slot is read; "(none)" stands for any
  // value that is not a string.
  std::string Text() {
    widget_scene::Settle();
    const Qv_Value& text = button.Get(INTERNAL_ACCELERATOR_STRING);
    return text.Type() == Qv_STRING_ID ? Qv_String(text).Text() : "(none)";
  }
  // Looks in the fixture's window only; the test with a second window calls the lookup itself for
  // that one.
  Qv_Object Found(const char* key) const { return qv_find_accelerator_command(Qv_Input_Char(key), window); }
  void Type_Control(const char* text) {
    widget_scene::Focus(window);
    widget_scene::Type_With(text, true);
  }

  Qv_Object window, handler, button, command;
};

// Starts from a name and expects the text, the parsed character in ACCELERATOR and both memory
// slots filled. The typed key must then run the command once and leave one entry in the handler's
// COMMAND list, which follows the registration from the key to the undo record.
TEST_F(Accelerator_Text, A_Named_Accelerator_Is_Parsed_Once_Shown_And_Registered) {
  command.Set(ACCELERATOR, "CONTROL_a");
  window.Add_Part(button);
  EXPECT_EQ(Text(), "^a");
  EXPECT_EQ(command.Get(ACCELERATOR).Type(), Qv_Input_Char_Type());
  EXPECT_EQ(Found("CONTROL_a"), command);
  EXPECT_EQ(button.Get_Slot_Object(INTERNAL_ACCELERATOR_LIST), command);
  EXPECT_EQ(button.Get_Slot_Object(INTERNAL_ACCELERATOR_INTER), window);
  Type_Control("a");
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Qv_Value_List(handler.Get(COMMAND)).Length(), 1);
}

// Command and window stay the same here, so the formula's comparison finds no difference and
// registers nothing anew; the lookup has to follow the changed ACCELERATOR of the registered
// command.
TEST_F(Accelerator_Text, A_Changed_Accelerator_Moves_The_Registration) {
  command.Set(ACCELERATOR, Qv_Input_Char("CONTROL_a").Pack_As_Value());
  window.Add_Part(button);
  EXPECT_EQ(Text(), "^a");
  command.Set(ACCELERATOR, Qv_Input_Char("META_F2").Pack_As_Value());
  EXPECT_EQ(Text(), "MET-F2");
  EXPECT_FALSE(Found("CONTROL_a").Valid());
  EXPECT_EQ(Found("META_F2"), command);
  command.Set(ACCELERATOR, Qv_Input_Char("CONTROL_b").Pack_As_Value());
  EXPECT_EQ(Text(), "^b");
  Type_Control("a");
  Type_Control("b");
  // Both keys were typed, but CONTROL_a no longer belongs to the command, so only CONTROL_b
  // counts.
  EXPECT_EQ(runs, 1);
}

// Removing a registration also forgets it, so giving the accelerator back
// registers it again and the key works again.
TEST_F(Accelerator_Text, An_Accelerator_Taken_Away_And_Given_Back_Works_Again) {
  command.Set(ACCELERATOR, Qv_Input_Char("CONTROL_a").Pack_As_Value());
  window.Add_Part(button);
  EXPECT_EQ(Text(), "^a");
  command.Set(ACCELERATOR, 0);
  EXPECT_EQ(Text(), "(none)");
  EXPECT_FALSE(Found("CONTROL_a").Valid());
  // Both slots must be 0: with the old pair still remembered, the formula would see no difference
  // later and skip the new registration.
  EXPECT_FALSE(button.Get(INTERNAL_ACCELERATOR_LIST).Is_Nonzero());
  EXPECT_FALSE(button.Get(INTERNAL_ACCELERATOR_INTER).Is_Nonzero());
  command.Set(ACCELERATOR, Qv_Input_Char("CONTROL_a").Pack_As_Value());
  EXPECT_EQ(Text(), "^a");
  EXPECT_EQ(Found("CONTROL_a"), command);
  Type_Control("a");
  EXPECT_EQ(runs, 1);
}

TEST_F(Accelerator_Text, A_Widget_That_Loses_Its_Command_Drops_The_Registration) {
  command.Set(ACCELERATOR, Qv_Input_Char("CONTROL_a").Pack_As_Value());
  window.Add_Part(button);
  EXPECT_EQ(Text(), "^a");
  // Once removed from the button the command has no owner to destroy it, so this handle is kept
  // for the end of the test.
  Qv_Object kept = command;
  button.Remove_Part(COMMAND);
  button.Set(COMMAND, "Label only", Qv_Set_May_Create);
  EXPECT_EQ(Text(), "(none)");
  EXPECT_FALSE(Found("CONTROL_a").Valid());
  kept.Destroy();
}

TEST_F(Accelerator_Text, The_Registration_Moves_With_The_Widget_To_Another_Window) {
  Qv_Object other = widget_scene::Shown_Window("other_accel_window", 200, 20, 120, 60);
  command.Set(ACCELERATOR, Qv_Input_Char("CONTROL_a").Pack_As_Value());
  window.Add_Part(button);
  EXPECT_EQ(Text(), "^a");
  window.Remove_Part(button);
  other.Add_Part(button);
  EXPECT_EQ(Text(), "^a");
  // The text is the same in both windows, so only the lookups show the move: the old window must
  // have lost the entry and the new one must have it.
  EXPECT_FALSE(Found("CONTROL_a").Valid());
  EXPECT_EQ(qv_find_accelerator_command(Qv_Input_Char("CONTROL_a"), other), command);
  other.Destroy();
}

// The button is made inside the death statement, so it exists only in the process that is meant to
// stop. Reading the text is what makes the formula parse the name.
TEST(Accelerator_Text_Death, A_Name_Of_No_Input_Character_Stops) {
  EXPECT_DEATH(
      {
        Qv_Object button = Test_Button().Create();
        button.Get_Slot_Object(COMMAND).Set(ACCELERATOR, "CONTROL_NOSUCHKEY");
        button.Get(INTERNAL_ACCELERATOR_STRING);
      },
      "");
}

}  // namespace
