// The items a button panel makes from its ITEMS and their sizes under the
// panel's FIXED_WIDTH and FIXED_HEIGHT.
#include <string>

#include <gtest/gtest.h>

#include "interactors/commands/command.h"
#include "tests/support/row_names.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/panels/panel_prototypes.h"
#include "widgets/panels/tests/panel_test_scene.h"

namespace {

using panel_scene::Item;
using panel_scene::Item_Count;
using panel_scene::Items;
using panel_scene::Window_Of_Panel;
using quarvel_tests::PrintTo;

int Width(const Qv_Object& object) { return static_cast<int>(object.Get(WIDTH)); }
int Height(const Qv_Object& object) { return static_cast<int>(object.Get(HEIGHT)); }
int Real_Width(const Qv_Object& object) { return static_cast<int>(object.Get(INTERNAL_REAL_WIDTH)); }
int Real_Height(const Qv_Object& object) { return static_cast<int>(object.Get(INTERNAL_REAL_HEIGHT)); }

// Three strings give three parts. The first check reads index 2, the last one, so the order of
// ITEMS is covered as well as the count.
TEST(Panel_Items, One_Item_Per_Element_Remade_When_The_Items_Change) {
  Window_Of_Panel scene("items_panel", Qv_Button_Panel, Items({"Tea", "Coffee", "Hot chocolate"}));
  ASSERT_EQ(Item_Count(scene.panel), 3);
  EXPECT_EQ(panel_scene::Shown(Item(scene.panel, 2).Get(INTERNAL_LABEL_OR_ID)), "Hot chocolate");
  // A shorter list with other labels shows that old items are dropped, not just relabelled: the
  // count must go from 3 to 2. The parts are read after Settle, as they are after the
  // constructor's own ITEMS set.
  scene.panel.Set(ITEMS, Items({"Water", "Juice"}));
  widget_scene::Settle();
  ASSERT_EQ(Item_Count(scene.panel), 2);
  EXPECT_EQ(panel_scene::Shown(Item(scene.panel, 0).Get(INTERNAL_LABEL_OR_ID)), "Water");
  EXPECT_EQ(panel_scene::Shown(Item(scene.panel, 1).Get(INTERNAL_LABEL_OR_ID)), "Juice");
}

TEST(Panel_Items, Items_Stack_Vertically_And_Size_The_Panel) {
  Window_Of_Panel scene("stack_panel", Qv_Button_Panel, Items({"Tea", "Coffee", "Hot chocolate"}));
  const Qv_Object first = Item(scene.panel, 0), last = Item(scene.panel, 2);
  EXPECT_LT(static_cast<int>(first.Get(TOP)), static_cast<int>(Item(scene.panel, 1).Get(TOP)));
  // Parts sit in their panel's coordinates.
  EXPECT_EQ(static_cast<int>(last.Get(TOP)) + Height(last), Height(scene.panel));
  // FIXED_WIDTH is left at the button panel's true, so each item is as wide as the widest and the
  // last one can stand for them all.
  EXPECT_EQ(Width(scene.panel), Width(last));
}

TEST(Panel_Items, Command_Items_Give_Each_Item_A_Command_Of_Its_Own) {
  Qv_Object open = Qv_Command.Create("open_item_command");
  open.Set(LABEL, "Open");
  // One element of each kind: a string, a command and an int. The command's item takes its text
  // from the command's LABEL, while the int comes back from the slot as the number 42.
  Qv_Value_List items = Items({"Tea"});
  items.Add(Qv_Value(open));
  items.Add(42);
  Window_Of_Panel scene("command_items_panel", Qv_Button_Panel, items);
  const Qv_Object command = Qv_Object(Item(scene.panel, 1).Get(COMMAND));
  EXPECT_TRUE(command.Derives_From(Qv_Command));
  EXPECT_EQ(panel_scene::Shown(Item(scene.panel, 1).Get(INTERNAL_LABEL_OR_ID)), "Open");
  EXPECT_EQ(static_cast<int>(Item(scene.panel, 2).Get(INTERNAL_LABEL_OR_ID)), 42);
  // The window goes first because its panel's ITEMS still hold the command.
  scene.window.Destroy();
  open.Destroy();
}

// What an item's size must equal: the largest natural size among the items, the item's own natural
// size, or the number put in the slot.
enum class Expect { Widest, Own, Given };

struct Fixed_Size_Row {
  const char* name;
  // A pointer, because the panel handles are null until the start-up and the table below is filled
  // before that. The test body dereferences it once the handle is set.
  const Qv_Object* prototype;
  Qv_Slot_Key key;
  Qv_Value fixed;
  Expect expect;
};

class Panel_Fixed_Size : public ::testing::TestWithParam<Fixed_Size_Row> {};

// The first loop finds the largest natural size over all three items before the second compares
// anything, as the longest label comes last and item 0 could not be judged earlier.
TEST_P(Panel_Fixed_Size, Every_Item_Follows_The_Rule) {
  const Fixed_Size_Row& row = GetParam();
  Window_Of_Panel scene("fixed_panel", *row.prototype, Items({"A", "Longer", "Much longer text"}));
  scene.panel.Set(row.key, row.fixed);
  widget_scene::Settle();
  // The slot under test also picks the dimension measured: a key other than FIXED_WIDTH means
  // heights.
  const bool width = row.key == FIXED_WIDTH;
  int largest = 0;
  for (int i = 0; i < 3; ++i) {
    const Qv_Object item = Item(scene.panel, i);
    largest = std::max(largest, width ? Real_Width(item) : Real_Height(item));
  }
  for (int i = 0; i < 3; ++i) {
    const Qv_Object item = Item(scene.panel, i);
    const int size = width ? Width(item) : Height(item);
    const int own = width ? Real_Width(item) : Real_Height(item);
    switch (row.expect) {
      case Expect::Widest: EXPECT_EQ(size, largest) << i; break;
      case Expect::Own: EXPECT_EQ(size, own) << i; break;
      // The 80 here must agree with the 80 in the table's Given rows.
      case Expect::Given: EXPECT_EQ(size, 80) << i; break;
    }
  }
}

// The numbers 0 and 1 count as false and true, so Button_Width_One expects the widest item's width
// and not a width of one pixel; 80 is taken as the size itself. The radio and check-box rows
// replace the natural sizes that those panels have by default.
const Fixed_Size_Row fixed_sizes[] = {
    {"Button_Width_True", &Qv_Button_Panel, FIXED_WIDTH, Qv_Value(true), Expect::Widest},
    {"Button_Width_False", &Qv_Button_Panel, FIXED_WIDTH, Qv_Value(false), Expect::Own},
    {"Button_Width_Zero", &Qv_Button_Panel, FIXED_WIDTH, Qv_Value(0), Expect::Own},
    {"Button_Width_One", &Qv_Button_Panel, FIXED_WIDTH, Qv_Value(1), Expect::Widest},
    {"Button_Width_80", &Qv_Button_Panel, FIXED_WIDTH, Qv_Value(80), Expect::Given},
    {"Button_Height_80", &Qv_Button_Panel, FIXED_HEIGHT, Qv_Value(80), Expect::Given},
    {"Radio_Width_True", &Qv_Radio_Button_Panel, FIXED_WIDTH, Qv_Value(true), Expect::Widest},
    {"Checkbox_Height_One", &Qv_Checkbox_Panel, FIXED_HEIGHT, Qv_Value(1), Expect::Widest},
};
INSTANTIATE_TEST_SUITE_P(Rules, Panel_Fixed_Size, ::testing::ValuesIn(fixed_sizes), quarvel_tests::Row_Name());

// Neither slot is set here, so the prototypes' own defaults are tested. Item "A" must be as wide
// as "Much longer text" in the button panel, but strictly narrower than it in the check-box panel.
TEST(Panel_Fixed_Size_Defaults, Button_Items_Share_The_Widest_Width_And_Keep_Their_Heights) {
  Window_Of_Panel buttons("default_buttons", Qv_Button_Panel, Items({"A", "Much longer text"}));
  EXPECT_EQ(Width(Item(buttons.panel, 0)), Real_Width(Item(buttons.panel, 1)));
  EXPECT_EQ(Height(Item(buttons.panel, 0)), Real_Height(Item(buttons.panel, 0)));
  Window_Of_Panel boxes("default_boxes", Qv_Checkbox_Panel, Items({"A", "Much longer text"}));
  EXPECT_EQ(Width(Item(boxes.panel, 0)), Real_Width(Item(boxes.panel, 0)));
  EXPECT_LT(Width(Item(boxes.panel, 0)), Width(Item(boxes.panel, 1)));
}

struct Wrong_Type_Row {
  const char* name;
  Qv_Slot_Key key;
  // A regular expression searched for in the child's error output, so a full stop has to be
  // escaped and the text may be just a part of the message.
  const char* message;
};

class Panel_Fixed_Size_Death : public ::testing::TestWithParam<Wrong_Type_Row> {};

TEST_P(Panel_Fixed_Size_Death, Another_Type_Stops_With_The_Message) {
  const Wrong_Type_Row& row = GetParam();
  // The statement runs in a child process, so the scene is built inside it and the parent has
  // nothing to clean up. The message may come from the Set or from Settle; both lie inside the
  // statement.
  EXPECT_DEATH(
      {
        Window_Of_Panel scene("wrong_fixed_panel", Qv_Button_Panel, Items({"A"}));
        scene.panel.Set(row.key, "wide");
        widget_scene::Settle();
      },
      row.message);
}

const Wrong_Type_Row wrong_types[] = {
    {"Width", FIXED_WIDTH, "Qv_Panel_Item_Width: wrong type for Qv_FIXED_WIDTH slot\\."},
    {"Height", FIXED_HEIGHT, "Qv_Panel_Item_Height: wrong type for Qv_FIXED_HEIGHT slot"},
};
INSTANTIATE_TEST_SUITE_P(Slots, Panel_Fixed_Size_Death, ::testing::ValuesIn(wrong_types), quarvel_tests::Row_Name());

}  // namespace
