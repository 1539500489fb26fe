// Panel values through presses in the host queue: single and list mode,
// the item's own command, inactive items, values set from program code,
// starts and aborts from program code, and undo and redo.
#include <string>

#include <gtest/gtest.h>

#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/panels/panel_prototypes.h"
#include "widgets/panels/tests/panel_test_scene.h"

namespace {

using panel_scene::Item;
using panel_scene::Items;
using panel_scene::Shown;
using panel_scene::Window_Of_Panel;

// Serves panels and commands alike, since both keep their result in VALUE: "0" for nothing chosen,
// "[A,C]" for a list.
std::string Value_Of(const Qv_Object& object) { return Shown(object.Get(VALUE)); }
bool Selected(const Qv_Object& panel, int n) { return static_cast<bool>(Item(panel, n).Get(SELECTED)); }

// The handler's slot holds the method, which is called with the handler itself as its argument.
// Settle follows so that VALUE and SELECTED can be checked straight afterwards.
void Undo(const Window_Of_Panel& scene) {
  Qv_Object_Method(scene.handler.Get(PERFORM_UNDO))(scene.handler);
  widget_scene::Settle();
}
void Redo(const Window_Of_Panel& scene) {
  Qv_Object_Method(scene.handler.Get(PERFORM_REDO))(scene.handler);
  widget_scene::Settle();
}

TEST(Panel_Press, A_Press_Chooses_The_Item_And_Undo_And_Redo_Follow) {
  Window_Of_Panel scene("single_panel", Qv_Button_Panel, Items({"Tea", "Coffee", "Water"}));
  scene.Click_Item(1);
  EXPECT_EQ(Value_Of(scene.panel), "Coffee");
  EXPECT_EQ(Shown(scene.panel.Get(OLD_VALUE)), "0");
  // A string item has no command of its own, so the panel's COMMAND part receives the value too.
  EXPECT_EQ(Value_Of(scene.panel.Get_Slot_Object(COMMAND)), "Coffee");
  EXPECT_TRUE(Selected(scene.panel, 1));
  scene.Click_Item(2);
  EXPECT_EQ(Value_Of(scene.panel), "Water");
  EXPECT_EQ(Shown(scene.panel.Get(OLD_VALUE)), "Coffee");
  EXPECT_FALSE(Selected(scene.panel, 1));
  // Each undo takes back one press: Water to Coffee, then Coffee to 0. The redo then repeats the
  // earlier press, giving Coffee and not Water. SELECTED has to move together with VALUE.
  Undo(scene);
  EXPECT_EQ(Value_Of(scene.panel), "Coffee");
  EXPECT_TRUE(Selected(scene.panel, 1));
  EXPECT_FALSE(Selected(scene.panel, 2));
  Undo(scene);
  EXPECT_EQ(Value_Of(scene.panel), "0");
  Redo(scene);
  EXPECT_EQ(Value_Of(scene.panel), "Coffee");
}

TEST(Panel_Press, A_Checkbox_Panel_Keeps_A_List_In_Item_Order) {
  Window_Of_Panel scene("list_panel", Qv_Checkbox_Panel, Items({"A", "B", "C"}));
  scene.Click_Item(0);
  scene.Click_Item(2);
  EXPECT_EQ(Value_Of(scene.panel), "[A,C]");
  EXPECT_TRUE(Selected(scene.panel, 0));
  EXPECT_FALSE(Selected(scene.panel, 1));
  // A second press on A takes it out of the list, from [A,C] to [C]. The undo must put it back in
  // front of C, not at the end.
  scene.Click_Item(0);
  EXPECT_EQ(Value_Of(scene.panel), "[C]");
  EXPECT_FALSE(Selected(scene.panel, 0));
  Undo(scene);
  EXPECT_EQ(Value_Of(scene.panel), "[A,C]");
  EXPECT_TRUE(Selected(scene.panel, 0));
}

TEST(Panel_Press, An_Item_With_A_Command_Of_Its_Own_Gets_The_Action) {
  Qv_Object open = Qv_Command.Create("open_press_command");
  open.Set(LABEL, "Open");
  Qv_Value_List items = Items({"Tea"});
  items.Add(Qv_Value(open));
  Window_Of_Panel scene("own_command_panel", Qv_Button_Panel, items);
  const Qv_Object item_command(Item(scene.panel, 1).Get(COMMAND));
  scene.Click_Item(1);
  EXPECT_EQ(Value_Of(item_command), "Open");
  EXPECT_EQ(Value_Of(scene.panel), "Open");
  // The item's own command took the action, so the panel's command still has no value, although
  // the panel's VALUE did change. The press on "Tea" below goes to the panel's command as usual.
  EXPECT_EQ(Value_Of(scene.panel.Get_Slot_Object(COMMAND)), "0");
  scene.Click_Item(0);
  EXPECT_EQ(Value_Of(scene.panel.Get_Slot_Object(COMMAND)), "Tea");
  scene.window.Destroy();
  open.Destroy();
}

TEST(Panel_Press, A_Press_On_An_Inactive_Item_Does_Nothing) {
  Qv_Object closed = Qv_Command.Create("inactive_press_command");
  closed.Set(LABEL, "Closed").Set(ACTIVE, false);
  Qv_Value_List items = Items({"Tea"});
  items.Add(Qv_Value(closed));
  Window_Of_Panel scene("inactive_panel", Qv_Button_Panel, items);
  // The item takes its inactive state from the command it was made from; the panel itself is still
  // active here.
  EXPECT_FALSE(static_cast<bool>(Item(scene.panel, 1).Get(ACTIVE)));
  scene.Click_Item(1);
  EXPECT_EQ(Value_Of(scene.panel), "0");
  // An ignored press must also leave nothing to undo, so the handler's command list stays empty.
  EXPECT_EQ(Qv_Value_List(scene.handler.Get(COMMAND)).Length(), 0);
  // Item 0 was active until now. Switching off the whole panel must make it ignore presses as
  // well.
  scene.panel.Set(ACTIVE, false);
  widget_scene::Settle();
  scene.Click_Item(0);
  EXPECT_EQ(Value_Of(scene.panel), "0");
  scene.window.Destroy();
  closed.Destroy();
}

TEST(Panel_Value, A_Value_Set_From_Program_Code_Marks_Exactly_The_Matching_Items) {
  Window_Of_Panel scene("radio_panel", Qv_Radio_Button_Panel, Items({"Red", "Green", "Blue"}));
  scene.panel.Set(VALUE, "Green");
  widget_scene::Settle();
  // The interactor's VALUE is the chosen item object, while the panel's VALUE is that item's
  // label.
  EXPECT_EQ(Qv_Object(scene.panel.Get_Slot_Object(INTERNAL_INTERACTOR).Get(VALUE)), Item(scene.panel, 1));
  EXPECT_FALSE(Selected(scene.panel, 0));
  EXPECT_TRUE(Selected(scene.panel, 1));
  EXPECT_FALSE(Selected(scene.panel, 2));
  // No item has this label, so the earlier mark on "Green" must go and no other may appear.
  scene.panel.Set(VALUE, "Purple");
  widget_scene::Settle();
  // The result is dropped; the read only asks for the interactor's VALUE before the marks are
  // checked, as the comparison with item 1 did above.
  scene.panel.Get_Slot_Object(INTERNAL_INTERACTOR).Get(VALUE);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Selected(scene.panel, i)) << i;
}

TEST(Panel_Value, A_Start_From_Program_Code_Sets_The_Value_And_An_Abort_Puts_Back_The_Old_One) {
  Window_Of_Panel scene("start_panel", Qv_Button_Panel, Items({"Tea", "Coffee"}));
  scene.Click_Item(0);
  ASSERT_EQ(Value_Of(scene.panel), "Tea");
  // VALUE is checked without a Settle in between, so the start must set it at once. The start
  // object is item 0 even though the value given belongs to item 1.
  Qv_Explicit_Widget_Start(scene.panel, Qv_Value("Coffee"));
  const Qv_Object interactor = scene.panel.Get_Slot_Object(INTERNAL_INTERACTOR);
  EXPECT_EQ(Value_Of(scene.panel), "Coffee");
  EXPECT_EQ(Qv_Object(interactor.Get(START_OBJECT)), Item(scene.panel, 0));
  Qv_Explicit_Widget_Abort(scene.panel);
  widget_scene::Settle();
  EXPECT_EQ(Value_Of(scene.panel), "0");  // the OLD_VALUE of the last press
}

}  // namespace
