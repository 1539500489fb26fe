// Option buttons without input: the value from the first usable entry, one
// pop-up window per button (instances and copies too), its menu, width and
// place, destroying and aborting the button, and the fatal second window.
#include <functional>

#include <gtest/gtest.h>

#include "graphics/core/point_in.h"
#include "interactors/commands/command.h"
#include "tests/support/row_names.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/menus/menu_prototypes.h"
#include "widgets/option_buttons/option_sub_window.h"
#include "widgets/option_buttons/tests/option_button_scene.h"

namespace {

using namespace option_scene;
using quarvel_tests::PrintTo;

// The label doubles as the object's name. With the default id the command has no ID value, and the
// button's VALUE then comes from the label.
Qv_Object Command(const char* label, bool active = true, const Qv_Value& id = Qv_No_Value) {
  Qv_Object command = Qv_Command.Create(label);
  command.Set(LABEL, label).Set(ACTIVE, active).Set(ID, id);
  return command;
}

struct Value_Row {
  const char* name;
  // A function rather than a list: the table is filled during static initialisation, and the
  // commands are to be made only when the test runs.
  std::function<Qv_Value_List()> items;
  const char* value;  // as Shown prints it
  const char* label;  // what the button shows
};

class Option_Button_Value : public ::testing::TestWithParam<Value_Row> {};

TEST_P(Option_Button_Value, Comes_From_The_First_Usable_Entry_Before_Any_Choice) {
  Window_Of_Option_Button scene("value_option", GetParam().items());
  EXPECT_EQ(Shown(scene.button.Get(VALUE)), GetParam().value);
  // The label shows the entry of that value; no entry shows nothing.
  EXPECT_EQ(Label(scene.button), GetParam().label);
}

// Value and label are separate columns because they can differ: an ID becomes the value while the
// label is still what is shown. A label of "0" means that the button shows none.
const Value_Row value_rows[] = {
    {"Strings_Give_The_First", [] { return Items({"Red", "Green", "Blue"}); }, "Red", "Red"},
    {"Separator_And_Inactive_Command_Skipped",
     [] {
       Qv_Value_List items;
       // Two entries are passed over for different reasons, the separator for what it is and the
       // command for being inactive, which leaves "Green" as the first usable one.
       items.Add(Qv_Value(Qv_Menu_Line_Command));
       items.Add(Qv_Value(Command("Grey", false)));
       items.Add("Green");
       return items;
     },
     "Green", "Green"},
    {"Command_Gives_Its_Label", [] { Qv_Value_List items; items.Add(Qv_Value(Command("Copy"))); return items; },
     "Copy", "Copy"},
    {"Command_With_ID_Gives_The_ID",
     [] {
       Qv_Value_List items;
       // ID and label differ in their first letter's case, so the row can tell which of them
       // reached the value.
       items.Add(Qv_Value(Command("Seven", true, Qv_Value("seven"))));
       return items;
     },
     "seven", "Seven"},
    {"Nothing_Usable_Gives_The_First_Converted",
     [] {
       Qv_Value_List items;
       // With no usable entry the value falls back to the first one, inactive or not, so the
       // button still shows "Off".
       items.Add(Qv_Value(Command("Off", false)));
       items.Add(Qv_Value(Qv_Menu_Line_Command));
       return items;
     },
     "Off", "Off"},
    {"Separator_First_And_Nothing_Usable_Gives_True",
     [] {
       Qv_Value_List items;
       // A separator converts to true, which Shown prints as "<other>"; no entry is found for that
       // value, so there is no label.
       items.Add(Qv_Value(Qv_Menu_Line_Command));
       return items;
     },
     "<other>", "0"},
    {"No_Entries_Give_No_Value", [] { return Qv_Value_List(); }, "0", "0"},
};
INSTANTIATE_TEST_SUITE_P(Entries, Option_Button_Value, ::testing::ValuesIn(value_rows), quarvel_tests::Row_Name());

TEST(Option_Button, A_Command_Entry_With_An_Integer_ID_Gives_The_ID) {
  Qv_Value_List items;
  items.Add(Qv_Value(Command("Seven", true, Qv_Value(7))));
  Window_Of_Option_Button scene("id_option", items);
  // The type is checked before the number, so a 7 that had been turned into some other type would
  // not pass.
  EXPECT_EQ(scene.button.Get(VALUE).Type(), Qv_INT_ID);
  EXPECT_EQ(Int(scene.button, VALUE), 7);
  EXPECT_EQ(Label(scene.button), "Seven");
}

TEST(Option_Button, Each_Button_Instance_Or_Copy_Has_A_Pop_Up_Of_Its_Own) {
  // The prototype has no window, so an instance has none to inherit.
  EXPECT_FALSE(Qv_Option_Button.Get_Slot_Object(INTERNAL_SUB_MENU).Valid());
  Window_Of_Option_Button scene("first_option", Items({"A", "B"}));
  Qv_Object second = Qv_Option_Button.Create("second_option");
  second.Set(ITEMS, Items({"C"}));
  // The copy is taken when the first button already has its pop-up; sharing that window is the
  // mistake the checks below would catch.
  Qv_Object copy = scene.button.Copy("copied_option");
  scene.window.Add_Part(second);
  scene.window.Add_Part(copy);
  widget_scene::Settle();
  const Qv_Object windows[] = {Pop_Up(scene.button), Pop_Up(second), Pop_Up(copy)};
  for (const Qv_Object& window : windows) {
    ASSERT_TRUE(window.Valid());
    EXPECT_TRUE(window.Derives_From(Qv_Option_Sub_Window));
    EXPECT_EQ(window.Get_Owner_Object(), Qv_Screen);
  }
  EXPECT_NE(windows[0], windows[1]);
  EXPECT_NE(windows[0], windows[2]);
  // The link back must lead to the copy, since the window's entries, command and place are all
  // read through it.
  EXPECT_EQ(windows[2].Get_Slot_Object(INTERNAL_FOR_ITEM), copy);
  // Each menu shows its own button's entries and runs its button's command.
  EXPECT_EQ(panel_scene::Item_Count(Menu_Of(second)), 1);
  // The copy brings its ITEMS along, so its menu has two entries against the second button's one.
  EXPECT_EQ(panel_scene::Item_Count(Menu_Of(copy)), 2);
  EXPECT_EQ(Menu_Of(copy).Get_Slot_Object(COMMAND), copy.Get_Slot_Object(COMMAND));
  EXPECT_EQ(Shown(copy.Get(VALUE)), "A");
}

TEST(Option_Button, Destroying_The_Button_Destroys_Its_Pop_Up) {
  Window_Of_Option_Button scene("destroyed_option", Items({"A", "B"}));
  const Qv_Object pop_up = Pop_Up(scene.button);
  scene.button.Destroy();
  // The local handle outlives the window; it turns invalid once the window is destroyed.
  widget_scene::Settle();
  EXPECT_FALSE(pop_up.Valid());
}

TEST(Option_Button, Aborting_It_As_A_Widget_Hides_Its_Pop_Up) {
  Window_Of_Option_Button scene("aborted_option", Items({"A", "B"}));
  scene.Press_Button();
  ASSERT_TRUE(Shown_Now(Pop_Up(scene.button)));
  // Aborted while the pop-up is open and the mouse button is still down, so hiding cannot come
  // from a release.
  Qv_Explicit_Widget_Abort(scene.button);
  widget_scene::Settle();
  EXPECT_FALSE(Shown_Now(Pop_Up(scene.button)));
  EXPECT_EQ(Shown(scene.button.Get(VALUE)), "A");
  // Lets go of the mouse button that Press_Button left down, at a point away from the option
  // button.
  scene.Release_At(280, 190);
}

TEST(Option_Button, A_Value_Set_From_Program_Code_Stays_A_Formula) {
  Window_Of_Option_Button scene("set_option", Items({"A", "B", "C"}));
  // Setting "B" replaces the result but not the formula: the new ITEMS below make it run again,
  // and it gives the first entry, "X".
  scene.button.Set(VALUE, "B");
  widget_scene::Settle();
  EXPECT_EQ(Label(scene.button), "B");
  scene.button.Set(ITEMS, Items({"X", "Y"}));
  widget_scene::Settle();
  EXPECT_EQ(Shown(scene.button.Get(VALUE)), "X");
}

struct Look_Row {
  const char* name;
  Qv_Widget_Look look;
  // In pixels: a Motif pop-up 60 wide goes with a button 60 + 28 = 88 wide.
  int room;  // beside the pop-up's width
};

class Option_Button_Looks : public ::testing::TestWithParam<Look_Row> {};

TEST_P(Option_Button_Looks, Is_As_Wide_As_Its_Pop_Up_And_The_Room_For_The_Indicator) {
  Window_Of_Option_Button scene("wide_option", Items({"Red", "Green"}), GetParam().look);
  const Qv_Object pop_up = Pop_Up(scene.button);
  const int narrow = Int(pop_up, WIDTH);
  EXPECT_EQ(narrow, Int(scene.Menu(), WIDTH));
  EXPECT_EQ(Int(scene.button, WIDTH), narrow + GetParam().room);
  // A longer entry must widen the pop-up and the button together, which shows that the width is
  // computed again after the first layout.
  scene.button.Set(ITEMS, Items({"Red", "A much longer entry"}));
  widget_scene::Settle();
  EXPECT_GT(Int(pop_up, WIDTH), narrow);
  EXPECT_EQ(Int(scene.button, WIDTH), Int(pop_up, WIDTH) + GetParam().room);
  // The menu is drawn in the button's look.
  EXPECT_EQ(Qv_Checked_Look(scene.Menu().Get(WIDGET_LOOK)), GetParam().look);
}

TEST_P(Option_Button_Looks, Opens_With_The_Entry_Of_The_Current_Value_Over_The_Label) {
  // Made in another look first: the entries move when the look changes.
  const Qv_Widget_Look first = GetParam().look == Qv_WINDOWS_LOOK ? Qv_MOTIF_LOOK : Qv_WINDOWS_LOOK;
  Window_Of_Option_Button scene("placed_option", Items({"Red", "Green", "Blue"}), first);
  // The last entry is chosen because it lies below the menu's top; with the first one, a place
  // that ignored the entry's TOP could go unnoticed.
  scene.Choose(2);
  scene.button.Set(WIDGET_LOOK, Qv_Widget_Look_Value(GetParam().look));
  widget_scene::Settle();
  ASSERT_EQ(Shown(scene.button.Get(VALUE)), "Blue");
  scene.Press_Button();
  const Qv_Object pop_up = Pop_Up(scene.button), entry = Item(scene.Menu(), 2);
  // The press has been handed to the menu, so the entry under the pointer is already highlighted
  // before any move.
  EXPECT_TRUE(static_cast<bool>(entry.Get(INTERIM_SELECTED)));
  int entry_x = 0, entry_y = 0, button_x = 0, button_y = 0;
  ASSERT_TRUE(Qv_Convert_Coordinates(entry, 0, 0, Qv_Screen, entry_x, entry_y));
  ASSERT_TRUE(Qv_Convert_Coordinates(scene.button, 0, 0, Qv_Screen, button_x, button_y));
  // Half the fringe in from the button's corner, one row lower.
  const int inset = GetParam().look == Qv_MOTIF_LOOK ? 7 : GetParam().look == Qv_MACINTOSH_LOOK ? 4 : 0;
  EXPECT_EQ(Int(pop_up, LEFT), button_x + inset);
  // In the Motif look the entry starts 7 + 1 = 8 pixels below the button's top, in the Macintosh
  // look 5 and in the Windows look 1.
  EXPECT_EQ(entry_y, button_y + inset + 1);
  scene.Release_At(280, 190);
}

const Look_Row look_rows[] = {
    {"Motif", Qv_MOTIF_LOOK, 28},
    {"Windows", Qv_WINDOWS_LOOK, 16},
    {"Macintosh", Qv_MACINTOSH_LOOK, 23},
};
INSTANTIATE_TEST_SUITE_P(Looks, Option_Button_Looks, ::testing::ValuesIn(look_rows), quarvel_tests::Row_Name());

TEST(Option_Button, A_Pop_Up_Without_A_Button_Sits_At_The_Corner_With_An_Empty_Menu) {
  // INTERNAL_FOR_ITEM is left at the prototype's 0, so each formula takes its fallback: 0 for both
  // coordinates and no entries.
  Qv_Object window = Qv_Option_Sub_Window.Create("lone_option_window");
  EXPECT_EQ(Int(window, LEFT), 0);
  EXPECT_EQ(Int(window, TOP), 0);
  EXPECT_EQ(panel_scene::Item_Count(window.Get_Slot_Object(INTERNAL_SUB_MENU)), 0);
  // The window was not added to the screen or to a button, so the test destroys it itself.
  window.Destroy();
}

TEST(Option_Button_Death, A_Second_Window_For_One_Button_Stops_The_Program) {
  // The button is made inside the statement, so it exists only in the process that is expected to
  // die. Its window is there already when the formula is forced to run again.
  EXPECT_DEATH(
      {
        const Qv_Object button = Qv_Option_Button.Create("twice_option");
        Run_Creation_Formula_Again(button);
      },
      "create_sub_menu called but already has a menu");
}

}  // namespace
