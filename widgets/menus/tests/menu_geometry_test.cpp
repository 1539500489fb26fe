// The geometry of menus and their items in each look: offsets, borders,
// separators, sizes from the visible items and the accelerator text.
#include <string>

#include <gtest/gtest.h>

#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "tests/support/row_names.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/menus/tests/menu_test_scene.h"

namespace {

using menu_scene::Item;
using menu_scene::Items;
using menu_scene::Window_Of_Menu;
using quarvel_tests::PrintTo;

// One look's expected measurements in pixels. The four side fields are an item's offsets around
// its text, accelerator_gap is the space added when an item shows an accelerator, and border and
// line_height belong to the menu as a whole.
struct Look_Row {
  const char* name;
  Qv_Widget_Look look;
  int top, bottom, left, accelerator_gap, right;
  int border, line_height;
  // Added once to the menu's width and once to its height on top of the borders, so a Macintosh
  // menu measures one pixel more each way than its items and borders.
  int mac_extra;
};

// With the Windows row, for example, an item is 3 + ascent + 5 high and 22 + text + 19 wide, so
// its text is 41 pixels narrower than the item.
const Look_Row looks[] = {
    {"Motif", Qv_MOTIF_LOOK, 5, 5, 15, 16, 5, 2, 2, 0},
    {"Windows", Qv_WINDOWS_LOOK, 3, 5, 22, 9, 19, 3, 9, 0},
    {"Macintosh", Qv_MACINTOSH_LOOK, 2, 4, 15, 11, 6, 1, 16, 1},
};

// Each TEST_P below runs once for each row of looks, so an expectation has to be written with the
// row's fields and not with one look's numbers.
class Menu_Geometry : public ::testing::TestWithParam<Look_Row> {};

int Get(const Qv_Object& object, Qv_Slot_Key key) { return Window_Of_Menu::Int(object, key); }

TEST_P(Menu_Geometry, Offsets_Border_And_Separator_Follow_The_Look) {
  const Look_Row& row = GetParam();
  Qv_Value_List items = Items({"Open"});
  items.Add(Qv_Value(Qv_Menu_Line_Command));
  items.Add("Close");
  Window_Of_Menu scene("geometry_menu", items, row.look);
  // The separator takes a place in the item order like any other entry: it is item 1, which makes
  // Close item 2.
  const Qv_Object open = Item(scene.panel, 0), line = Item(scene.panel, 1);
  EXPECT_EQ(Get(open, INTERNAL_MENU_ITEM_TOP_OFFSET), row.top);
  EXPECT_EQ(Get(open, INTERNAL_MENU_ITEM_BOT_OFFSET), row.bottom);
  EXPECT_EQ(Get(open, INTERNAL_MENU_ITEM_LEFT_OFFSET), row.left);
  EXPECT_EQ(Get(open, INTERNAL_MENU_ITEM_ACCEL_OFFSET), row.accelerator_gap);
  EXPECT_EQ(Get(open, INTERNAL_MENU_ITEM_RIGHT_OFFSET), row.right);
  EXPECT_EQ(Get(scene.panel, INTERNAL_MENU_BORDER), row.border);
  EXPECT_EQ(Get(scene.panel, INTERNAL_MENU_LINE_HEIGHT), row.line_height);
  // A text item: top offset + ascent + bottom offset, the text and both offsets wide.
  EXPECT_EQ(Get(open, INTERNAL_REAL_HEIGHT), row.top + scene.Ascent() + row.bottom);
  EXPECT_EQ(Get(open, INTERNAL_REAL_WIDTH), scene.Text_Width("Open") + row.left + row.right);
  // The separator: as high as the menu's line height, no width of its own,
  // but as wide as the other items in the menu.
  EXPECT_TRUE(static_cast<bool>(line.Get(INTERNAL_REAL_STRING_OR_OBJ)));
  EXPECT_EQ(Get(line, HEIGHT), row.line_height);
  EXPECT_EQ(Get(line, INTERNAL_REAL_WIDTH), 0);
  // Close is compared because its WIDTH is the shared one, while INTERNAL_REAL_WIDTH is what an
  // item needs for itself. The separator has 0 there and still fills the menu.
  EXPECT_EQ(Get(line, WIDTH), Get(Item(scene.panel, 2), WIDTH));
  // The menu: the items inside the border.
  const Qv_Object close = Item(scene.panel, 2);
  EXPECT_EQ(Get(open, LEFT), row.border);
  EXPECT_EQ(Get(open, TOP), row.border);
  // Close is the last item, so its lower edge plus the bottom border ends the menu. Beyond that
  // edge lie 2 pixels in Motif, 3 in Windows, and 1 + 1 = 2 in Macintosh.
  EXPECT_EQ(Get(scene.panel, HEIGHT), Get(close, TOP) + Get(close, HEIGHT) + row.border + row.mac_extra);
  EXPECT_EQ(Get(scene.panel, WIDTH), Get(close, LEFT) + Get(close, WIDTH) + row.border + row.mac_extra);
}

TEST_P(Menu_Geometry, A_Menu_Without_Visible_Items_Is_Its_Border) {
  const Look_Row& row = GetParam();
  Window_Of_Menu scene("empty_menu", Items({"Hidden"}), row.look);
  Item(scene.panel, 0).Set(VISIBLE, false);
  // Hiding the only item changes the menu's size, so the scene settles before the size is read.
  widget_scene::Settle();
  // With nothing to place, the border counts once and not on both sides: 2 pixels in Motif, 3 in
  // Windows, 1 + 1 = 2 in Macintosh.
  EXPECT_EQ(Get(scene.panel, WIDTH), row.border + row.mac_extra);
  EXPECT_EQ(Get(scene.panel, HEIGHT), row.border + row.mac_extra);
}

TEST_P(Menu_Geometry, Separators_Never_Widen_A_Menu) {
  const Look_Row& row = GetParam();
  Window_Of_Menu plain("plain_menu", Items({"Open", "Close"}), row.look);
  Qv_Value_List items = Items({"Open"});
  items.Add(Qv_Value(Qv_Menu_Line_Command));
  items.Add("Close");
  Window_Of_Menu separated("separated_menu", items, row.look);
  EXPECT_EQ(Get(separated.panel, WIDTH), Get(plain.panel, WIDTH));
  // The menus differ only by the separator, so the height grows by exactly its line height, which
  // is 2, 9 or 16 pixels depending on the look, with no extra spacing around it.
  EXPECT_EQ(Get(separated.panel, HEIGHT), Get(plain.panel, HEIGHT) + row.line_height);
}

TEST_P(Menu_Geometry, The_Accelerator_Widens_The_Item_By_Its_Text_And_Gap) {
  const Look_Row& row = GetParam();
  Qv_Object quit = Qv_Command.Create("quit_geometry_command");
  quit.Set(LABEL, "Quit").Set(ACCELERATOR, "CONTROL_q");
  Qv_Value_List items;
  items.Add(Qv_Value(quit));
  Window_Of_Menu scene("accelerator_menu", items, row.look);
  const Qv_Object item = Item(scene.panel, 0);
  const Qv_Value& text = item.Get(INTERNAL_ACCELERATOR_STRING);
  // The check stops the test here if the slot holds something else, because the next step reads
  // the value as a string.
  ASSERT_EQ(text.Type(), Qv_STRING_ID);
  // The accelerator is measured as the item spells it, not as the command's "CONTROL_q". In
  // Windows the width is both texts plus 22 + 19 + 9 = 50 pixels.
  EXPECT_EQ(Get(item, INTERNAL_REAL_WIDTH), scene.Text_Width("Quit") + row.left + row.right +
                                                scene.Text_Width(Qv_String(text).Text()) + row.accelerator_gap);
  // The window goes before the command, so no menu item still refers to the command when it is
  // destroyed.
  scene.window.Destroy();
  quit.Destroy();
}

INSTANTIATE_TEST_SUITE_P(Looks, Menu_Geometry, ::testing::ValuesIn(looks), quarvel_tests::Row_Name());

TEST(Menu_Item_State, Checked_Follows_The_Command) {
  Qv_Object bold = Qv_Command.Create("bold_command");
  bold.Set(LABEL, "Bold");
  Qv_Value_List items;
  items.Add(Qv_Value(bold));
  items.Add("Plain");
  Window_Of_Menu scene("checked_menu", items, Qv_MOTIF_LOOK);
  // Reading with errors as values lets the test see that the slot has no value yet, since the
  // command was made without CHECKED_ITEM.
  EXPECT_FALSE(Item(scene.panel, 0).Get(CHECKED_ITEM, Qv_Get_Errors_As_Values).Has_Value());
  // The flag is set on the command reached through the item, never on the item itself, so a
  // nonzero value read from the item afterwards must have come from the command.
  Qv_Object(Item(scene.panel, 0).Get(COMMAND)).Set(CHECKED_ITEM, true, Qv_Set_May_Create | Qv_Set_May_Exist);
  widget_scene::Settle();
  EXPECT_TRUE(Item(scene.panel, 0).Get(CHECKED_ITEM).Is_Nonzero());
  // The second item was made from a plain string, and checking its neighbour leaves it without a
  // value.
  EXPECT_FALSE(Item(scene.panel, 1).Get(CHECKED_ITEM, Qv_Get_Errors_As_Values).Has_Value());
  scene.window.Destroy();
  bold.Destroy();
}

}  // namespace

namespace {

// A shown menu grown long and shrunk to a few items, several times, has
// the size and the pixels of a menu made with those.
TEST(Menu_Shrinking, A_Long_Menu_Cut_Down_Measures_As_One_Made_Short) {
  Qv_Value_List many;
  for (int i = 0; i < 400; ++i) many.Add(("Entry " + std::to_string(i)).c_str(), true, false);
  Window_Of_Menu shrunk("shrunk_menu", Items({"Open", "Close"}), Qv_WINDOWS_LOOK);
  // Repeating the growth catches leftovers that build up from round to round as well as those of a
  // single cut.
  for (int round = 0; round < 3; ++round) {
    shrunk.panel.Set(ITEMS, many);
    widget_scene::Settle();
    shrunk.panel.Set(ITEMS, Items({"Open", "Close"}));
    widget_scene::Settle();
  }
  Window_Of_Menu made_short("short_menu", Items({"Open", "Close"}), Qv_WINDOWS_LOOK);
  EXPECT_EQ(Get(shrunk.panel, WIDTH), Get(made_short.panel, WIDTH));
  EXPECT_EQ(Get(shrunk.panel, HEIGHT), Get(made_short.panel, HEIGHT));
  // Of the 400 long entries none may stay behind as a part, even a hidden one: the list holds just
  // Open and Close.
  EXPECT_EQ(Qv_Value_List(shrunk.panel.Get(GRAPHICAL_PARTS)).Length(), 2);
  // The whole windows are compared, so remains of the long menu painted outside the short one
  // would also fail the test.
  EXPECT_EQ(Qv_Windows_Test::Window_Image(widget_scene::Host_Window(shrunk.window)).pixels,
            Qv_Windows_Test::Window_Image(widget_scene::Host_Window(made_short.window)).pixels);
}

}  // namespace
