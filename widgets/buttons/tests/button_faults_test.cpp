// What stops the button family's drawing and what it traces: labels of the
// wrong type, alignments and looks of the wrong type, and the trace lines of
// the commands that set a button's value.
#include <string>

#include <gtest/gtest.h>

#include "interactors/commands/command.h"
#include "interactors/core/inter_trace.h"
#include "tests/support/row_names.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/buttons/button_values.h"
#include "widgets/buttons/tests/button_test_scene.h"
#include "widgets/foundation/widget_prototypes.h"

namespace {

using button_scene::Window_Of_Buttons;
using quarvel_tests::PrintTo;

// One way to spoil a widget: the kind to create, the slot that gets a value of the wrong type, and
// the message its drawing must end with.
struct Bad_Slot_Row {
  const char* name;
  const Qv_Object* prototype;
  Qv_Slot_Key key;
  // A regular expression matched against the error output; the .* stands for the widget's name.
  const char* message;
};

class Bad_Slot_Death : public ::testing::TestWithParam<Bad_Slot_Row> {};

TEST_P(Bad_Slot_Death, Drawing_Stops_With_The_Message) {
  const Bad_Slot_Row& row = GetParam();
  // The block runs in a child process, so the scene is built inside it and the stop leaves the
  // test program running. The row passes if that process dies and its error output matches.
  EXPECT_DEATH(
      {
        Window_Of_Buttons scene("bad_slot_window");
        Qv_Object widget = scene.Add(*row.prototype, "Tea", 10, 10);
        widget.Set(WIDTH, 60).Set(HEIGHT, 20);
        widget.Set(row.key, 7);
        widget_scene::Settle();
      },
      row.message);
}

// The integer 7 is neither string, object, alignment nor look, so one value spoils every row and
// turns up again at the end of each message.
const Bad_Slot_Row bad_slots[] = {
    {"Button_Label", &Qv_Button, INTERNAL_REAL_STRING_OR_OBJ,
     "Quarvel_Error: Label of widget .* should have string or object value but it is 7"},
    {"Checkbox_Label", &Qv_Checkbox, INTERNAL_REAL_STRING_OR_OBJ,
     "Quarvel_Error: String slot of widget .* should have string or object type, but value is 7"},
    {"Radio_Button_Label", &Qv_Radio_Button, INTERNAL_REAL_STRING_OR_OBJ,
     "Quarvel_Error: Label of widget .* should have string or object value but it is 7"},
    {"Alignment", &Qv_Button, H_ALIGN, "Tried to assign a Qv_Alignment enum with a non Qv_Alignment wrapper: 7"},
    {"Look", &Qv_Checkbox, WIDGET_LOOK, "Tried to assign a Qv_Widget_Look enum with a non Qv_Widget_Look wrapper: 7"},
};
INSTANTIATE_TEST_SUITE_P(Slots, Bad_Slot_Death, ::testing::ValuesIn(bad_slots), quarvel_tests::Row_Name());

TEST(Button_Trace, Setting_Slots_Traces_The_Do_And_Undo_Of_The_Value) {
  Window_Of_Buttons scene("trace_window");
  Qv_Object tea = scene.Add(Qv_Button, "Tea", 10, 10);
  Qv_Trace_Interactors(Qv_TRACE_SETTING_SLOTS);
  std::string printed;
  {
    // The captured text is copied out while the capture still lives; the inner block then ends it,
    // before anything else is printed.
    const widget_scene::Stream_Capture capture(std::cout);
    scene.Click(tea);
    // The undo is the method held in the handler's own slot, called with the handler as its
    // argument.
    Qv_Object_Method(scene.handler.Get(PERFORM_UNDO))(scene.handler);
    printed = capture.Text();
  }
  // Tracing is switched off before the checks, so that it doesn't run on into later tests.
  Qv_Stop_Tracing_Interactors();
  EXPECT_NE(printed.find("++ DO method setting the Qv_VALUE of <Tea> to "), std::string::npos) << printed;
  // The undo line ends in 0 because that was the value before the click.
  EXPECT_NE(printed.find("++ undo setting the Qv_VALUE of <Tea> to 0"), std::string::npos) << printed;
}

TEST(Button_Values, An_Item_Gives_Its_Label_Or_ID_And_No_Item_Gives_0) {
  Qv_Object bar = Qv_Button.Create("bar");
  Qv_Object item = Qv_Button.Create("item");
  item.Get_Slot_Object(COMMAND).Set(LABEL, "File");
  qv_set_value_from_item(bar, item);
  // The value comes from the label of the item's command, not from the item's name, which is
  // "item".
  EXPECT_EQ(std::string(Qv_String(bar.Get(VALUE)).Text()), "File");
  // A null item is accepted and resets the value to the integer 0.
  qv_set_value_from_item(bar, Qv_Object());
  EXPECT_EQ(static_cast<int>(bar.Get(VALUE)), 0);
  item.Destroy();
  bar.Destroy();
}

TEST(Button_Values, A_Panel_Becomes_The_Old_Owner_Of_Its_Command_And_Its_Items_Commands) {
  Qv_Object panel = Qv_Widget_Group.Create("panel");
  panel.Add_Part(COMMAND, Qv_Command.Create("panel_command"));
  Qv_Object first = Qv_Button.Create("first");
  Qv_Object second = Qv_Button.Create("second");
  panel.Add_Part(first);
  panel.Add_Part(second);
  widget_scene::Settle();  // each button has made itself its command's old owner
  // Evaluated by hand after settling, so that it has to replace the owners which the buttons
  // stored for themselves.
  Qv_Panel_Set_Old_Owner_To_Me.Evaluate_For(panel);
  // The panel is in the list as well, because its own command must name it just as the commands of
  // its items do.
  for (const Qv_Object* object : {&panel, &first, &second}) {
    EXPECT_EQ(object->Get_Slot_Object(COMMAND).Get_Slot_Object(SAVED_OLD_OWNER), panel) << object->Get_Name();
  }
  panel.Destroy();
}

}  // namespace
