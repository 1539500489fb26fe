// The size formulas of buttons, check boxes and radio buttons over the three
// looks: object labels, text labels measured on the window's surface, the
// empty string, the fallbacks before the window has a surface, and sizes
// that follow a label change and a look change.
#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/standard_styles.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/window/window_update.h"
#include "tests/support/row_names.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/buttons/tests/button_test_scene.h"
#include "widgets/looks/widget_look.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/font.h"

namespace {

using button_scene::Window_Of_Buttons;
using quarvel_tests::PrintTo;

int Width(const Qv_Object& widget) { return static_cast<int>(widget.Get(WIDTH)); }
int Height(const Qv_Object& widget) { return static_cast<int>(widget.Get(HEIGHT)); }

// The 20 and 8 set here are the first summands of the expected sizes in object_sizes, so the two
// must be changed together.
Qv_Object Label_Rectangle() {
  Qv_Object rectangle = Qv_Rectangle.Create();
  rectangle.Set(WIDTH, 20).Set(HEIGHT, 8);
  return rectangle;
}

// A row keeps the address of a prototype, not the object: the table is filled during static
// initialization, and the handle behind the pointer is read when the test body runs, after the
// prototype exists.
struct Object_Size_Row {
  const char* name;
  const Qv_Object* prototype;
  Qv_Widget_Look look;
  int width, height;
};

class Object_Label_Size : public ::testing::TestWithParam<Object_Size_Row> {};

// A label object of 20 by 8; buttons leave room for their fringe (Motif 14,
// Windows 0, Macintosh 8) and 10 more; radio buttons have ITEM_OFFSET 3.
TEST_P(Object_Label_Size, Does_Not_Depend_On_The_Font) {
  const Object_Size_Row& row = GetParam();
  Window_Of_Buttons scene("object_size_window");
  Qv_Object widget = scene.Add(*row.prototype, "sized", 10, 10);
  widget.Set(WIDGET_LOOK, Qv_Widget_Look_Value(row.look));
  widget.Get_Slot_Object(COMMAND).Set(LABEL, Label_Rectangle());
  widget_scene::Settle();
  EXPECT_EQ(Width(widget), row.width);
  EXPECT_EQ(Height(widget), row.height);
  // Another font must leave the size alone, since an object label brings its own width and height.
  // The sizes are read straight after the Set, with no Settle in between.
  widget.Set(FONT, Qv_Value(Qv_Font(0, true, false, false, 3)), Qv_Set_May_Create | Qv_Set_May_Exist);
  EXPECT_EQ(Width(widget), row.width);
  EXPECT_EQ(Height(widget), row.height);
}

// Each sum starts with the label's side. A Motif button is 20 + (14 + 10) = 44 wide and 8 + 24 =
// 32 high; the Windows button gets 6 more in height, which text labels do not get. A check box is
// label + box + 8 wide, and its height follows the larger of box and label, plus 4: with a label 8
// high the Motif box decides, 15 + 4 = 19. A radio button adds its offset on both sides, 2 * 3 =
// 6, in both directions.
const Object_Size_Row object_sizes[] = {
    {"Motif_Button", &Qv_Button, Qv_MOTIF_LOOK, 20 + 24, 8 + 24},
    {"Windows_Button", &Qv_Button, Qv_WINDOWS_LOOK, 20 + 10, 8 + 10 + 6},
    {"Macintosh_Button", &Qv_Button, Qv_MACINTOSH_LOOK, 20 + 18, 8 + 18},
    {"Motif_Checkbox", &Qv_Checkbox, Qv_MOTIF_LOOK, 20 + 15 + 8, 15 + 4},
    {"Windows_Checkbox", &Qv_Checkbox, Qv_WINDOWS_LOOK, 20 + 13 + 8, 13 + 4},
    {"Macintosh_Checkbox", &Qv_Checkbox, Qv_MACINTOSH_LOOK, 20 + 12 + 8, 12 + 4},
    {"Motif_Radio_Button", &Qv_Radio_Button, Qv_MOTIF_LOOK, 20 + 15 + 6 + 8, 15 + 6 + 4},
    {"Windows_Radio_Button", &Qv_Radio_Button, Qv_WINDOWS_LOOK, 20 + 12 + 6 + 8, 12 + 6 + 4},
    {"Macintosh_Radio_Button", &Qv_Radio_Button, Qv_MACINTOSH_LOOK, 20 + 12 + 6 + 8, 12 + 6 + 4},
};
INSTANTIATE_TEST_SUITE_P(Looks, Object_Label_Size, ::testing::ValuesIn(object_sizes), quarvel_tests::Row_Name());

struct Text_Extent {
  int width = 0, ascent = 0, descent = 0;
};

// Measures on the window's own drawonable, so that the expected numbers come from the same surface
// and font as the widget's. The drawonable is used unchecked: call this once the window is on the
// screen and settled. The bearings are demanded by the call and dropped.
Text_Extent Measured(const Qv_Object& window, const char* text) {
  Text_Extent extent;
  int left_bearing = 0, right_bearing = 0;
  Qv_Window_Drawonable(window)->Text_Extents(Qv_Default_Font, text, static_cast<int>(std::strlen(text)), extent.width,
                                             extent.ascent, extent.descent, left_bearing, right_bearing);
  return extent;
}

struct Text_Size_Row {
  const char* name;
  Qv_Widget_Look look;
  int button_rings;  // fringe + 10
  int box;           // the check box's side
};

class Text_Label_Size : public ::testing::TestWithParam<Text_Size_Row> {};

TEST_P(Text_Label_Size, Follows_The_Measured_Text) {
  const Text_Size_Row& row = GetParam();
  Window_Of_Buttons scene("text_size_window");
  const Qv_Value look = Qv_Widget_Look_Value(row.look);
  Qv_Object button = scene.Add(Qv_Button, "Goodbye", 10, 10);
  Qv_Object box = scene.Add(Qv_Checkbox, "Goodbye", 10, 60);
  // The button with the empty label tests the case where there is no text to take a height from.
  Qv_Object empty = scene.Add(Qv_Button, "", 150, 10);
  for (const Qv_Object* widget : {&button, &box, &empty}) widget->Set(WIDGET_LOOK, look);
  widget_scene::Settle();
  const Text_Extent text = Measured(scene.window, "Goodbye");
  EXPECT_EQ(Width(button), text.width + 3 + row.button_rings);
  EXPECT_EQ(Height(button), text.ascent + text.descent + row.button_rings);
  EXPECT_EQ(Width(box), text.width + 8 + row.box);
  // The taller of box and text decides the height, so the expectation holds whichever way the
  // default font falls on the machine running the test.
  EXPECT_EQ(Height(box), std::max(row.box, text.ascent + text.descent) + 4);
  // An empty label has width 0, which leaves 3 plus the rings, 27 for Motif. Its height is that of
  // a line holding "W", so the button does not collapse to its rings.
  const Text_Extent letter = Measured(scene.window, "W");
  EXPECT_EQ(Width(empty), 3 + row.button_rings);
  EXPECT_EQ(Height(empty), letter.ascent + letter.descent + row.button_rings);
}

// The rings are the look's fringe plus 10: 14 + 10, 0 + 10 and 8 + 10.
const Text_Size_Row text_sizes[] = {
    {"Motif", Qv_MOTIF_LOOK, 24, 15},
    {"Windows", Qv_WINDOWS_LOOK, 10, 13},
    {"Macintosh", Qv_MACINTOSH_LOOK, 18, 12},
};
INSTANTIATE_TEST_SUITE_P(Looks, Text_Label_Size, ::testing::ValuesIn(text_sizes), quarvel_tests::Row_Name());

TEST(Button_Size, Without_A_Surface_Text_Labels_Take_The_Fallbacks_Until_The_Window_Is_Shown) {
  Qv_Object window = Qv_Window.Create("unshown_window");
  window.Set(LEFT, 10).Set(TOP, 10).Set(WIDTH, 200).Set(HEIGHT, 100);
  // Neither command is given a label here, so both widgets keep the one of their prototypes,
  // "Button", which is the text measured further down. The strings passed to Create are names.
  Qv_Object button = Qv_Button.Create("early");
  Qv_Object box = Qv_Checkbox.Create("early_box");
  for (const Qv_Object* widget : {&button, &box}) {
    widget->Set(WIDGET_LOOK, Qv_Widget_Look_Value(Qv_MOTIF_LOOK));
    window.Add_Part(*widget);
  }
  widget_scene::Settle();
  // Without a surface the button's whole size is the fallback 20 by 10, with no rings added. The
  // check box still counts its box: 15 + 20 wide and 15 + 4 high.
  EXPECT_EQ(Width(button), 20);
  EXPECT_EQ(Height(button), 10);
  EXPECT_EQ(Width(box), 15 + 20);
  EXPECT_EQ(Height(box), 15 + 4);
  // Joining the screen gives the window its surface. No slot of the widgets is set afterwards, so
  // the new sizes must come from the formulas being evaluated again.
  Qv_Screen.Add_Part(window);
  widget_scene::Settle();
  const Text_Extent text = Measured(window, "Button");
  EXPECT_EQ(Width(button), text.width + 3 + 24);
  EXPECT_EQ(Width(box), text.width + 8 + 15);
  window.Destroy();
}

TEST(Button_Size, Follows_A_Label_Change_And_A_Look_Change) {
  Window_Of_Buttons scene("changing_window");
  Qv_Object button = scene.Add(Qv_Button, "Tea", 10, 10);
  button.Set(WIDGET_LOOK, Qv_Widget_Look_Value(Qv_MOTIF_LOOK));
  widget_scene::Settle();
  button.Get_Slot_Object(COMMAND).Set(LABEL, "Tea with milk");
  widget_scene::Settle();
  // The width is kept as a plain int before the look changes, because the last check needs the old
  // number.
  const int motif_width = Width(button);
  EXPECT_EQ(motif_width, Measured(scene.window, "Tea with milk").width + 3 + 24);
  button.Set(WIDGET_LOOK, Qv_Widget_Look_Value(Qv_WINDOWS_LOOK));
  widget_scene::Settle();
  // Text and the 3 beside it stay the same and the rings shrink from 24 to 10, hence 14 less.
  EXPECT_EQ(Width(button), motif_width - 14);
}

struct Rings_Row {
  const char* name;
  Qv_Widget_Look look;
  int grows_by;
};

class Button_Rings : public ::testing::TestWithParam<Rings_Row> {};

// Both buttons carry the same label, so the text's size drops out of the difference and nothing
// has to be measured. With Motif the plain button has 10 around its text and the ringed one 24.
// Being the default adds nothing beyond the room for the fringe: the difference is 14, not 28.
TEST_P(Button_Rings, Default_And_Fringe_Together_Add_The_Looks_Fringe) {
  Window_Of_Buttons scene("rings_window");
  Qv_Object plain = scene.Add(Qv_Button, "Tea", 10, 10);
  Qv_Object ringed = scene.Add(Qv_Button, "Tea", 10, 60);
  plain.Set(LEAVE_ROOM_FOR_FRINGE, false).Set(WIDGET_LOOK, Qv_Widget_Look_Value(GetParam().look));
  ringed.Set(DEFAULT, true).Set(WIDGET_LOOK, Qv_Widget_Look_Value(GetParam().look));
  widget_scene::Settle();
  EXPECT_EQ(Width(ringed) - Width(plain), GetParam().grows_by);
  EXPECT_EQ(Height(ringed) - Height(plain), GetParam().grows_by);
}

// Windows has no fringe, so there both buttons must come out equally large.
const Rings_Row rings[] = {{"Motif", Qv_MOTIF_LOOK, 14}, {"Windows", Qv_WINDOWS_LOOK, 0}, {"Macintosh", Qv_MACINTOSH_LOOK, 8}};
INSTANTIATE_TEST_SUITE_P(Looks, Button_Rings, ::testing::ValuesIn(rings), quarvel_tests::Row_Name());

}  // namespace
