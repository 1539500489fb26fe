// The fatal errors of text input widgets and the tab command: a label that
// is neither a string nor an object, a COMMAND part that is not a command
// when an edit is committed, and a tab START_CHAR of another type.
#include <gtest/gtest.h>

#include "interactors/commands/command.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/text_input/tab_traversal.h"
#include "widgets/text_input/tests/text_input_scene.h"
#include "widgets/text_input/text_input_prototypes.h"

namespace {

using text_input_scene::Window_Of_Text_Widgets;

class Text_Input_Faults : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(Text_Input_Faults, A_Label_That_Is_Neither_String_Nor_Object_Stops_The_Drawing) {
  EXPECT_DEATH(
      {
        Window_Of_Text_Widgets scene("bad_label_window");
        Qv_Object widget = scene.Add(Qv_Text_Input_Widget, "Name", 10, 10);
        widget.Set(INTERNAL_REAL_STRING_OR_OBJ, 5);
        widget_scene::Settle();
      },
      "String slot of widget should have string or object value");
}

TEST_F(Text_Input_Faults, A_Commit_Into_A_Command_Part_That_Is_Not_A_Command_Stops_With_The_Widget) {
  EXPECT_DEATH(
      {
        Window_Of_Text_Widgets scene("bad_command_window");
        Qv_Object widget = scene.Add(Qv_Text_Input_Widget, "Name", 10, 10);
        widget.Set_Part(COMMAND, Qv_Text_Input_Widget.Create("not_a_command"));
        Qv_Explicit_Widget_Start(widget, Qv_Value(0));
        Window_Of_Text_Widgets::Type("x");
        Window_Of_Text_Widgets::Return();
      },
      "Qv_COMMAND slot of widget .* must contain an Qv_Command object, but it contains");
}

TEST_F(Text_Input_Faults, A_Tab_Start_Character_Of_Another_Type_Stops_The_Program) {
  EXPECT_DEATH(
      {
        Window_Of_Text_Widgets scene("bad_start_char_window");
        scene.Add(Qv_Text_Input_Widget, "Name", 10, 10);
        Qv_Object tab = Qv_Tab_To_Next_Widget_Interactor.Create();
        scene.window.Add_Part(tab);
        tab.Set(START_CHAR, 7, Qv_Set_May_Create | Qv_Set_May_Exist);
        Qv_Object_Method(tab.Get_Slot_Object(COMMAND).Get(DO_METHOD))(tab.Get_Slot_Object(COMMAND));
      },
      "Tried to set an Qv_Input_Char with a non Qv_Input_Char wrapper");
}

}  // namespace
