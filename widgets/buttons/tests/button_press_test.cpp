// Buttons, check boxes and radio buttons operated through the host queue:
// the interim state while pressed, the value a release inside toggles, the
// application command run through the chain and recorded, aborts from the
// outside and from program code, inactive buttons and accelerators.
#include <string>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"

#include "graphics/core/method_types.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/shared_string.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/buttons/tests/button_test_scene.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/foundation/widget_slot_keys.h"

namespace {

using button_scene::Window_Of_Buttons;

// Shared by all tests here, because the registered method is a plain function with no object to
// count in. A test that reads it has to set it to 0 first.
int application_runs = 0;
void count_application_run(Qv_Object) { ++application_runs; }
// Commands are given the address of this object, so it lives as long as the program.
Qv_Registered_Method<Qv_Object_Method_Type> counting_do(count_application_run, "test_counting_button_do");

// VALUE holds a string when on and the integer 0 when off. The type is checked before the
// conversion, so a wrong type shows up as a failed comparison.
std::string Text(const Qv_Value& value) {
  return value.Type() == Qv_STRING_ID ? Qv_String(value).Text() : "<not a string>";
}

// The handler keeps its recorded commands as a list in its own COMMAND slot.
int History_Length(const Qv_Object& handler) { return Qv_Value_List(handler.Get(COMMAND)).Length(); }

struct Kind_Row {
  const char* name;
  const Qv_Object* prototype;
};

class Each_Kind : public ::testing::TestWithParam<Kind_Row> {
 protected:
  void SetUp() override { application_runs = 0; }
};

TEST_P(Each_Kind, A_Press_Shows_The_Interim_State_And_A_Release_Inside_Toggles_And_Records) {
  Window_Of_Buttons scene("kind_window");
  Qv_Object widget = scene.Add(*GetParam().prototype, "Tea", 10, 10);
  // The counter goes on the application's command, so it counts how often the chain gets that far,
  // not what the interactor does by itself.
  widget.Get_Slot_Object(COMMAND).Set(DO_METHOD, &counting_do);
  const int x = Window_Of_Buttons::Centre_X(widget), y = Window_Of_Buttons::Centre_Y(widget);

  scene.Press_At(x, y);
  EXPECT_TRUE(static_cast<bool>(widget.Get(INTERIM_SELECTED)));
  // The press changes just the interim state; VALUE waits for the release.
  EXPECT_EQ(static_cast<int>(widget.Get(VALUE)), 0);
  scene.Release_At(x, y);
  EXPECT_FALSE(static_cast<bool>(widget.Get(INTERIM_SELECTED)));
  // The command has no ID here, so the label serves as the value.
  EXPECT_EQ(Text(widget.Get(VALUE)), "Tea");
  EXPECT_TRUE(static_cast<bool>(widget.Get(SELECTED)));
  EXPECT_EQ(Text(widget.Get_Slot_Object(COMMAND).Get(VALUE)), "Tea");
  EXPECT_EQ(application_runs, 1);
  // The interactor's command and the application's both took part, yet one click leaves one entry.
  EXPECT_EQ(History_Length(scene.handler), 1);

  // The second click goes from "Tea" back to 0. The application's command runs for turning off
  // too, so both counts reach 2.
  scene.Click(widget);
  EXPECT_EQ(static_cast<int>(widget.Get(VALUE)), 0);
  // The value before the click is kept on the interactor's command, not on the application's.
  EXPECT_EQ(Text(widget.Get_Slot_Object(INTERNAL_INTERACTOR).Get_Slot_Object(COMMAND).Get(OLD_VALUE)), "Tea");
  EXPECT_FALSE(static_cast<bool>(widget.Get(SELECTED)));
  EXPECT_EQ(application_runs, 2);
  EXPECT_EQ(History_Length(scene.handler), 2);
}

TEST_P(Each_Kind, A_Release_Outside_Aborts_And_Records_Nothing) {
  Window_Of_Buttons scene("abort_window");
  Qv_Object widget = scene.Add(*GetParam().prototype, "Tea", 10, 10);
  widget.Get_Slot_Object(COMMAND).Set(DO_METHOD, &counting_do);
  scene.Press_At(Window_Of_Buttons::Centre_X(widget), Window_Of_Buttons::Centre_Y(widget));
  // Far from the widget but still in the window, so the release itself is what aborts.
  scene.Release_At(250, 100);
  EXPECT_FALSE(static_cast<bool>(widget.Get(INTERIM_SELECTED)));
  EXPECT_EQ(static_cast<int>(widget.Get(VALUE)), 0);
  EXPECT_EQ(application_runs, 0);
  EXPECT_EQ(History_Length(scene.handler), 0);
}

TEST_P(Each_Kind, With_Active_2_False_A_Press_Is_Ignored) {
  Window_Of_Buttons scene("inactive_window");
  Qv_Object widget = scene.Add(*GetParam().prototype, "Tea", 10, 10);
  widget.Set(ACTIVE_2, false);
  widget_scene::Settle();
  // ACTIVE stays true, which shows that ACTIVE_2 alone is enough to shut the press out.
  EXPECT_TRUE(static_cast<bool>(widget.Get(ACTIVE)));
  scene.Click(widget);
  EXPECT_FALSE(static_cast<bool>(widget.Get(INTERIM_SELECTED)));
  EXPECT_EQ(static_cast<int>(widget.Get(VALUE)), 0);
}

const Kind_Row kinds[] = {{"Button", &Qv_Button}, {"Checkbox", &Qv_Checkbox}, {"Radio_Button", &Qv_Radio_Button}};
using quarvel_tests::PrintTo;
INSTANTIATE_TEST_SUITE_P(Buttons, Each_Kind, ::testing::ValuesIn(kinds), quarvel_tests::Row_Name());

TEST(Button_Press, A_Command_With_An_ID_Gives_The_ID_As_Value) {
  Window_Of_Buttons scene("id_window");
  Qv_Object button = scene.Add(Qv_Button, "Seven", 10, 10);
  button.Get_Slot_Object(COMMAND).Set(ID, 7, Qv_Set_May_Create | Qv_Set_May_Exist);
  widget_scene::Settle();
  scene.Click(button);
  // The ID wins over the label "Seven" and arrives as an integer.
  EXPECT_EQ(static_cast<int>(button.Get(VALUE)), 7);
}

TEST(Button_Press, A_Label_Given_Directly_In_Command_Is_The_Value_And_Nothing_Else_Runs) {
  Window_Of_Buttons scene("label_window");
  Qv_Object button = Qv_Button.Create("direct");
  // The command object is taken away before the string goes in, and all this happens before the
  // button joins the window, so the button is first drawn with the plain label.
  button.Set_Part(COMMAND, Qv_Object());
  button.Set(COMMAND, "Plain", Qv_Set_May_Create | Qv_Set_May_Exist);
  scene.window.Add_Part(button);
  widget_scene::Settle();
  scene.Click(button);
  EXPECT_EQ(Text(button.Get(VALUE)), "Plain");
}

TEST(Button_Press, An_Abort_From_Program_Code_Turns_An_On_Button_Off_And_An_Off_One_On) {
  Window_Of_Buttons scene("explicit_window");
  Qv_Object box = scene.Add(Qv_Checkbox, "Milk", 10, 10);
  // Nothing was pressed before, so the abort has no running interaction to end and flips the
  // value: 0 to "Milk", then back to 0.
  Qv_Explicit_Widget_Abort(box);
  EXPECT_EQ(Text(box.Get(VALUE)), "Milk");
  EXPECT_TRUE(static_cast<bool>(box.Get(SELECTED)));
  Qv_Explicit_Widget_Abort(box);
  EXPECT_EQ(static_cast<int>(box.Get(VALUE)), 0);
  EXPECT_FALSE(static_cast<bool>(box.Get(SELECTED)));
}

TEST(Button_Press, A_Command_Accelerator_Runs_The_Button_From_The_Keyboard) {
  // This test doesn't use the fixture that resets the counter, so it does so itself.
  application_runs = 0;
  Window_Of_Buttons scene("accelerator_window");
  Qv_Object button = scene.Add(Qv_Button, "Brew", 10, 10);
  Qv_Object command = button.Get_Slot_Object(COMMAND);
  command.Set(DO_METHOD, &counting_do);
  command.Set(ACCELERATOR, "CONTROL_b", Qv_Set_May_Create | Qv_Set_May_Exist);
  widget_scene::Settle();
  // The short form shown for the key is worked out from the command's "CONTROL_b".
  EXPECT_EQ(Text(button.Get(INTERNAL_ACCELERATOR_STRING)), "^b");
  widget_scene::Focus(scene.window);
  widget_scene::Type_With("b", true);
  // The key alone gives the same result as a click: one run of the application's command and one
  // entry in the history.
  EXPECT_EQ(application_runs, 1);
  EXPECT_EQ(History_Length(scene.handler), 1);
}

}  // namespace
