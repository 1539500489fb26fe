// Pixels of menus in each look: separator lines, highlighted items, check
// marks (capped in height, grey when inactive, white on a Macintosh
// highlight) and the accelerator text at the right edge.
#include <gtest/gtest.h>

#include "graphics/core/standard_styles.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "tests/support/row_names.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/computed_colors.h"
#include "widgets/menus/menu_drawing.h"
#include "widgets/menus/tests/menu_test_scene.h"

namespace {

using menu_scene::Item;
using menu_scene::Items;
using menu_scene::Window_Of_Menu;
using quarvel_tests::PrintTo;
using widget_scene::Colour_Of;

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// Expected colours come from the item's own style record, so the tests hold for whatever fill the
// item has.
Computed_Colors_Record Record_Of(const Qv_Object& object) {
  return Computed_Colors_Record(object.Get(INTERNAL_STYLE_RECORD));
}

// Open, a separator, Bold (checked through its command), Close.
class Menu_Scene {
 public:
  // Positions matter to the tests: 0 is Open, 1 the separator, 2 Bold and 3 Close.
  explicit Menu_Scene(Qv_Widget_Look look) {
    bold = Qv_Command.Create("bold_drawing_command");
    bold.Set(LABEL, "Bold");
    Qv_Value_List items = Items({"Open"});
    items.Add(Qv_Value(Qv_Menu_Line_Command));
    items.Add(Qv_Value(bold));
    items.Add("Close");
    scene = std::make_unique<Window_Of_Menu>("drawing_menu", items, look);
    // The mark is set on the command the item holds, reached through the item and not through
    // bold. The slot may not exist yet, hence the flags.
    Qv_Object(Item(scene->panel, 2).Get(COMMAND)).Set(CHECKED_ITEM, true, create_or_set);
    widget_scene::Settle();
  }
  // The menu is torn down by hand first: left to the member's own destruction it would outlive the
  // command its items use.
  ~Menu_Scene() {
    scene.reset();
    bold.Destroy();
  }
  Qv_Object bold;
  std::unique_ptr<Window_Of_Menu> scene;
};

struct Separator_Row {
  const char* name;
  Qv_Widget_Look look;
  int first_row;  // below the item's top
  int second_row;  // -1: one line only
};

class Menu_Separator_Pixels : public ::testing::TestWithParam<Separator_Row> {};

TEST_P(Menu_Separator_Pixels, Lines_Run_Across_The_Item) {
  const Separator_Row& row = GetParam();
  Menu_Scene menu(row.look);
  const Window_Of_Menu& scene = *menu.scene;
  const Computed_Colors_Record record = Record_Of(Item(scene.panel, 1));
  // The rasteriser leaves out a segment's last pixel.
  const int left = scene.Left(1), right = left + scene.Width(1) - 2, top = scene.Top(1);
  // Motif has the dark line above the light one. Windows keeps the light lower line but draws the
  // upper in the background colour, and the Macintosh has a single grey line.
  Qv_Host_Colour first = Colour_Of(record->shad), second = Colour_Of(record->high);
  if (row.look == Qv_WINDOWS_LOOK) first = Colour_Of(record->back);
  if (row.look == Qv_MACINTOSH_LOOK) first = Colour_Of(Qv_Style("grey"));
  // Both ends and the middle are sampled, so a line that starts late or stops short fails. A
  // separator at 10 that is 100 wide is read at 10, 59 and 108.
  for (int x : {left, (left + right) / 2, right}) {
    EXPECT_EQ(scene.Pixel(x, top + row.first_row), first) << x;
    if (row.second_row >= 0) {
      EXPECT_EQ(scene.Pixel(x, top + row.second_row), second) << x;
    }
  }
}

const Separator_Row separators[] = {
    {"Motif", Qv_MOTIF_LOOK, 0, 1},
    {"Windows", Qv_WINDOWS_LOOK, 3, 4},
    {"Macintosh", Qv_MACINTOSH_LOOK, 8, -1},
};
INSTANTIATE_TEST_SUITE_P(Looks, Menu_Separator_Pixels, ::testing::ValuesIn(separators), quarvel_tests::Row_Name());

TEST(Menu_Grey, The_Grey_Colour_Name_Is_Gray) {
  EXPECT_EQ(Colour_Of(Qv_Style("grey")), Colour_Of(Qv_Style("gray")));
  // Two names that both fell back on black would pass the first check; this one rules that out.
  EXPECT_NE(Colour_Of(Qv_Style("grey")), Colour_Of(Qv_Black));
}

struct Highlight_Row {
  const char* name;
  Qv_Widget_Look look;
};

class Menu_Highlight_Pixels : public ::testing::TestWithParam<Highlight_Row> {};

TEST_P(Menu_Highlight_Pixels, A_Pressed_Item_Is_Highlighted_By_Look) {
  const Highlight_Row& row = GetParam();
  Menu_Scene menu(row.look);
  const Window_Of_Menu& scene = *menu.scene;
  const Qv_Object close = Item(scene.panel, 3);
  const int x = scene.Left(3), y = scene.Top(3), w = scene.Width(3), h = scene.Height(3);
  // Taken before the item is pressed, to show that the colour comes with the highlight. The point
  // is four pixels from the right edge, clear of the label.
  const Qv_Host_Colour before = scene.Pixel(x + w - 4, y + h / 2);
  close.Set(INTERIM_SELECTED, true);
  widget_scene::Settle();
  const Computed_Colors_Record record = Record_Of(close);
  switch (row.look) {
    case Qv_MOTIF_LOOK:  // a raised box: light top edge, dark bottom edge
      // A raised box shows only at its edges, so the item's first and last rows are read and not
      // its middle.
      EXPECT_EQ(scene.Pixel(x + w / 2, y), Colour_Of(record->high));
      EXPECT_EQ(scene.Pixel(x + w / 2, y + h - 1), Colour_Of(record->shad));
      break;
    case Qv_WINDOWS_LOOK:
      EXPECT_EQ(scene.Pixel(x + w - 4, y + h / 2), Colour_Of(Qv_Yellow));
      EXPECT_NE(before, Colour_Of(Qv_Yellow));
      break;
    case Qv_MACINTOSH_LOOK:
      EXPECT_EQ(scene.Pixel(x + w - 4, y + h / 2), Colour_Of(Qv_Black));
      EXPECT_NE(before, Colour_Of(Qv_Black));
      // The label turns white on the black highlight.
      EXPECT_GT(scene.Count(Colour_Of(Qv_White), x, y, w, h), 0);
      break;
  }
}

TEST_P(Menu_Highlight_Pixels, The_Check_Mark_Sits_In_The_Left_Margin) {
  const Highlight_Row& row = GetParam();
  Menu_Scene menu(row.look);
  const Window_Of_Menu& scene = *menu.scene;
  const int x = scene.Left(2), y = scene.Top(2), h = scene.Height(2);
  const Qv_Host_Colour black = Colour_Of(Qv_Black);
  // A strip ten pixels wide, starting two pixels in, covers the margin where the mark is drawn.
  // More than four pixels are asked for, so a stray dot does not pass as a mark.
  EXPECT_GT(scene.Count(black, x + 2, y, 10, h), 4);
  // The unchecked item has no mark there.
  EXPECT_EQ(scene.Count(black, scene.Left(0) + 2, scene.Top(0), 10, scene.Height(0)), 0);
}

TEST_P(Menu_Highlight_Pixels, An_Inactive_Checked_Item_Draws_A_Grey_Mark) {
  const Highlight_Row& row = GetParam();
  Menu_Scene menu(row.look);
  const Window_Of_Menu& scene = *menu.scene;
  // Only the command is made inactive; the item has to follow it. The mark must turn grey
  // completely, so no black may remain in the strip.
  Qv_Object(Item(scene.panel, 2).Get(COMMAND)).Set(ACTIVE, false);
  widget_scene::Settle();
  const int x = scene.Left(2), y = scene.Top(2), h = scene.Height(2);
  EXPECT_GT(scene.Count(Colour_Of(Qv_Inactive_Check_Style), x + 2, y, 10, h), 4);
  EXPECT_EQ(scene.Count(Colour_Of(Qv_Black), x + 2, y, 10, h), 0);
}

TEST_P(Menu_Highlight_Pixels, The_Accelerator_Ends_Five_Pixels_From_The_Right_Edge) {
  const Highlight_Row& row = GetParam();
  Qv_Object quit = Qv_Command.Create("quit_drawing_command");
  quit.Set(LABEL, "Quit").Set(ACCELERATOR, "CONTROL_q");
  // The long first item widens the whole menu, which leaves a gap between "Quit" and its
  // accelerator for the last check.
  Qv_Value_List items = Items({"A much longer item"});
  items.Add(Qv_Value(quit));
  {
    Window_Of_Menu scene("accelerator_drawing_menu", items, row.look);
    const int x = scene.Left(1), y = scene.Top(1), w = scene.Width(1), h = scene.Height(1);
    const Qv_String text(Item(scene.panel, 1).Get(INTERNAL_ACCELERATOR_STRING));
    const int t = scene.Text_Width(text.Text());
    const Qv_Host_Colour black = Colour_Of(Qv_Black);
    // With the item at 0, 150 wide, and a text of 14, the text must lie in columns 131 to 144.
    EXPECT_GT(scene.Count(black, x + w - t - 5, y, t, h), 0);
    // The strip to the right of the text stops two columns short of the edge and leaves out the
    // top and bottom rows, to keep clear of any border.
    EXPECT_EQ(scene.Count(black, x + w - 5, y + 1, 3, h - 2), 0);
    // Between the label and the accelerator the item is empty.
    const int label_end = x + Window_Of_Menu::Int(Item(scene.panel, 1), INTERNAL_MENU_ITEM_LEFT_OFFSET) +
                          scene.Text_Width("Quit");
    // Two columns are spared at each end for the edges of the letters. With the label ending at 50
    // and the accelerator starting at 131, the strip starts at 52 and is 131 - 50 - 4 = 77 wide,
    // so its last column is 128.
    EXPECT_EQ(scene.Count(black, label_end + 2, y + 1, x + w - t - 5 - label_end - 4, h - 2), 0);
  }
  // The inner block has already destroyed the menu that used this command.
  quit.Destroy();
}

const Highlight_Row highlight_looks[] = {
    {"Motif", Qv_MOTIF_LOOK},
    {"Windows", Qv_WINDOWS_LOOK},
    {"Macintosh", Qv_MACINTOSH_LOOK},
};
INSTANTIATE_TEST_SUITE_P(Looks, Menu_Highlight_Pixels, ::testing::ValuesIn(highlight_looks),
                         quarvel_tests::Row_Name());

// The highlight is black in this look, so a mark left black would not be seen.
TEST(Menu_Check_Mark, A_Highlighted_Checked_Macintosh_Item_Draws_A_White_Mark) {
  Menu_Scene menu(Qv_MACINTOSH_LOOK);
  const Window_Of_Menu& scene = *menu.scene;
  Item(scene.panel, 2).Set(INTERIM_SELECTED, true);
  widget_scene::Settle();
  const int x = scene.Left(2), y = scene.Top(2), h = scene.Height(2);
  EXPECT_GT(scene.Count(Colour_Of(Qv_White), x + 2, y, 9, h), 4);
}

struct Mark_Height_Row {
  const char* name;
  int item_height;
  int mark_height;
};

class Menu_Check_Mark_Height : public ::testing::TestWithParam<Mark_Height_Row> {};

TEST_P(Menu_Check_Mark_Height, The_Mark_Is_Capped_At_12) {
  const Mark_Height_Row& row = GetParam();
  Menu_Scene menu(Qv_MOTIF_LOOK);
  const Window_Of_Menu& scene = *menu.scene;
  scene.panel.Set(FIXED_HEIGHT, row.item_height);
  widget_scene::Settle();
  const int x = scene.Left(2), y = scene.Top(2), h = scene.Height(2);
  // The rows below are counted against this height, so the test stops if the panel did not pass it
  // on to the item.
  ASSERT_EQ(h, row.item_height);
  // The rows the mark covers, from its lowest point to its highest.
  int lowest = -1, highest = h;
  // Rows count downwards, so the highest point has the smallest dy. If no mark is found, the
  // starting values give -1 - h, for example -31 at height 30, and the check fails.
  for (int dy = 0; dy < h; ++dy) {
    if (scene.Count(Colour_Of(Qv_Black), x + 2, y + dy, 9, 1) == 0) continue;
    highest = std::min(highest, dy);
    lowest = std::max(lowest, dy);
  }
  // The difference is one less than the number of rows covered: a mark from row 9 to row 20 gives
  // 11. The tolerance of 2 takes in this and the rounding of the lines.
  EXPECT_NEAR(lowest - highest, row.mark_height, 2);
}

// The first row lies below the cap; the other two share the height 12 though one item is twice as
// high as the other.
const Mark_Height_Row mark_heights[] = {
    {"Ten_Pixels", 10, 6},
    {"Thirty_Pixels", 30, 12},
    {"Sixty_Pixels", 60, 12},
};
INSTANTIATE_TEST_SUITE_P(Heights, Menu_Check_Mark_Height, ::testing::ValuesIn(mark_heights),
                         quarvel_tests::Row_Name());

}  // namespace
