// Undo, redo, selective undo and selective repeat of the values of check
// boxes pressed through the host queue, recorded by a multiple undo handler.
#include <string>

#include <gtest/gtest.h>

#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/shared_string.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/buttons/button_values.h"
#include "widgets/buttons/tests/button_test_scene.h"

namespace {

using button_scene::Window_Of_Buttons;

// A pressed check box holds its label as a string and an unpressed one a zero value. The text
// "<other>" marks a nonzero value of another type, so that a wrong type shows up in a failed
// comparison instead of passing for "off".
std::string Shown(const Qv_Object& widget) {
  const Qv_Value& value = widget.Get(VALUE);
  if (value.Type() == Qv_STRING_ID) return Qv_String(value).Text();
  return value.Is_Nonzero() ? "<other>" : "off";
}

// The scene is declared before the two handles because the constructor body adds the boxes to it.
// Presses then go through the host queue and reach the history of the scene's handler.
class Button_Undo : public ::testing::Test {
 protected:
  Button_Undo() : scene("undo_window") {
    milk = scene.Add(Qv_Checkbox, "Milk", 10, 10);
    sugar = scene.Add(Qv_Checkbox, "Sugar", 10, 50);
  }

  // The method is read from the handler's slot and called with the handler itself as its argument.
  // Settle follows so that SELECTED and the drawing have caught up before a test looks at them.
  void Undo() const { Qv_Object_Method(scene.handler.Get(PERFORM_UNDO))(scene.handler); widget_scene::Settle(); }
  void Redo() const { Qv_Object_Method(scene.handler.Get(PERFORM_REDO))(scene.handler); widget_scene::Settle(); }
  // The n-th entry of the history, the newest first.
  Qv_Object Entry(int n) const { return Qv_Object(Qv_Value_List(scene.handler.Get(COMMAND)).Get_Nth(n)); }
  int History_Length() const { return Qv_Value_List(scene.handler.Get(COMMAND)).Length(); }
  void Selective(Qv_Slot_Key method, const Qv_Object& entry) const {
    Qv_Handler_Selective_Undo_Method(scene.handler.Get(method))(scene.handler, entry);
    widget_scene::Settle();
  }

  Window_Of_Buttons scene;
  Qv_Object milk;
  Qv_Object sugar;
};

// Three clicks leave Milk off and Sugar on. The first undo takes back the third click, the second
// undo the click on Sugar, and the redo repeats that click; Milk's first press is never touched.
TEST_F(Button_Undo, Undo_Puts_The_Value_Back_And_Redo_Repeats_The_Press) {
  scene.Click(milk);
  scene.Click(sugar);
  scene.Click(milk);
  ASSERT_EQ(Shown(milk), "off");
  Undo();
  EXPECT_EQ(Shown(milk), "Milk");
  EXPECT_TRUE(static_cast<bool>(milk.Get(SELECTED)));
  EXPECT_EQ(Shown(sugar), "Sugar");
  Undo();
  EXPECT_EQ(Shown(sugar), "off");
  EXPECT_EQ(Shown(milk), "Milk");
  Redo();
  EXPECT_EQ(Shown(sugar), "Sugar");
  EXPECT_EQ(Shown(milk), "Milk");
}

TEST_F(Button_Undo, A_Selective_Undo_After_Later_Presses_Gives_The_Value_Before_The_Recorded_Press) {
  scene.Click(milk);   // off -> Milk, the oldest entry
  scene.Click(sugar);
  scene.Click(milk);   // Milk -> off
  scene.Click(milk);   // off -> Milk
  ASSERT_EQ(History_Length(), 4);
  // Of four entries, number 3 is the oldest, Milk's first press. Its recorded old value is off,
  // and that is what Milk gets, whatever the later presses did.
  Selective(SELECTIVE_UNDO_METHOD, Entry(3));
  EXPECT_EQ(Shown(milk), "off");
  EXPECT_FALSE(static_cast<bool>(milk.Get(SELECTED)));
  EXPECT_EQ(Shown(sugar), "Sugar");
  EXPECT_EQ(History_Length(), 5);  // the undo is recorded in turn
  // The newest entry is now the selective undo itself, so a plain undo takes that back and Milk is
  // on again.
  Undo();
  EXPECT_EQ(Shown(milk), "Milk");
}

TEST_F(Button_Undo, A_Selective_Repeat_Gives_The_Recorded_Value_Again) {
  scene.Click(milk);   // off -> Milk
  scene.Click(milk);   // Milk -> off
  ASSERT_EQ(Shown(milk), "off");
  // Entry 1 of two is the first press, whose recorded value is "Milk".
  Selective(SELECTIVE_REPEAT_SAME_METHOD, Entry(1));
  EXPECT_EQ(Shown(milk), "Milk");
  EXPECT_TRUE(static_cast<bool>(milk.Get(SELECTED)));
}

// With a null owner there is no widget to write to, and the undo merely exchanges VALUE and
// OLD_VALUE. Running it twice must therefore give the starting state: "Milk" and 0, then 0 and
// "Milk", then "Milk" again.
TEST(Button_Undo_Without_Widget, Only_The_Command_Values_Are_Swapped) {
  Qv_Object command = Qv_Command.Create("orphan_command");
  command.Set(VALUE, "Milk").Set(OLD_VALUE, 0);
  command.Set(SAVED_OLD_OWNER, Qv_Object(), Qv_Set_May_Create | Qv_Set_May_Exist);
  const Qv_Object_Method undo(&Qv_Widget_Inter_Command_Undo);
  undo(command);
  EXPECT_EQ(static_cast<int>(command.Get(VALUE)), 0);
  EXPECT_EQ(std::string(Qv_String(command.Get(OLD_VALUE)).Text()), "Milk");
  undo(command);
  EXPECT_EQ(std::string(Qv_String(command.Get(VALUE)).Text()), "Milk");
  command.Destroy();
}

TEST(Button_Undo_Without_Widget, An_Undo_After_The_Interactor_Went_Leaves_The_Button_Alone) {
  Window_Of_Buttons scene("gone_window");
  Qv_Object tea = scene.Add(Qv_Button, "Tea", 10, 10);
  scene.Click(tea);
  Qv_Object interactor = tea.Get_Slot_Object(INTERNAL_INTERACTOR);
  // The interactor goes while its command is still in the history, so the undo finds an entry
  // whose interactor is gone. It must neither fail nor change the value that the click gave the
  // button.
  interactor.Destroy();
  widget_scene::Settle();
  Qv_Object_Method(scene.handler.Get(PERFORM_UNDO))(scene.handler);
  EXPECT_EQ(Shown(tea), "Tea");
}

}  // namespace
