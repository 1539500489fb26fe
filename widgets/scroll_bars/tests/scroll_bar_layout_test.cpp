// The layout of scroll bars and up-down counters over the three looks and
// both orientations: thickness, the arrows' places and sizes, the trough
// part the indicator travels in, and the indicator's place across the bar;
// and the layout following a change of length and of look.
#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "widgets/scroll_bars/scroll_bar_prototypes.h"
#include "widgets/scroll_bars/tests/scroll_bar_test_scene.h"

namespace {

using quarvel_tests::PrintTo;
using scroll_bar_scene::Int;
using scroll_bar_scene::Part;
using scroll_bar_scene::Rect_Of;

struct Layout_Row {
  const char* name;
  const Qv_Object* prototype;
  Qv_Widget_Look look;
  int width, height;
  Qv_Widget_Rect first_arrow, second_arrow;
  int area_min, area_size;
  int area_max;               // unused for the counter, which has no indicator
  Qv_Widget_Rect indicator;   // at VALUE 50 of 0..100, PERCENT_VISIBLE 0.2
};

class Scroll_Bar_Layout : public ::testing::TestWithParam<Layout_Row> {};

TEST_P(Scroll_Bar_Layout, Places_The_Arrows_And_The_Indicator) {
  const Layout_Row& row = GetParam();
  scroll_bar_scene::Window_Of_Bars scene("scroll_layout_window");
  const Qv_Object bar = scene.Add(*row.prototype, row.look, 10, 10);
  EXPECT_EQ(Int(bar, WIDTH), row.width);
  EXPECT_EQ(Int(bar, HEIGHT), row.height);
  EXPECT_EQ(Rect_Of(Part(bar, INTERNAL_SCROLL_ARROW1)), row.first_arrow);
  EXPECT_EQ(Rect_Of(Part(bar, INTERNAL_SCROLL_ARROW2)), row.second_arrow);
  EXPECT_EQ(Int(bar, SCROLL_AREA_MIN), row.area_min);
  EXPECT_EQ(Int(bar, SCROLL_AREA_SIZE), row.area_size);
  if (row.prototype == &Qv_Vertical_Up_Down_Counter) {
    EXPECT_FALSE(bar.Get_Slot_Object(INTERNAL_SCROLL_INDICATOR, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero)
                     .Valid());
    return;
  }
  EXPECT_EQ(Int(bar, SCROLL_AREA_MAX), row.area_max);
  EXPECT_EQ(Rect_Of(Part(bar, INTERNAL_SCROLL_INDICATOR)), row.indicator);
}

// Motif: thickness 20, inset 4, arrows 12, area from 17 over length - 34;
// Windows and Macintosh: thickness 16, no inset, arrows 16, area from 16
// over length - 32. The indicator is a fifth of the area long (16 in the
// Macintosh look) and sits at half of SCROLL_AREA_MIN..SCROLL_AREA_MAX.
const Layout_Row layouts[] = {
    {"Motif_Vertical", &Qv_Vertical_Scroll_Bar, Qv_MOTIF_LOOK, 20, 200, {4, 4, 12, 12}, {4, 184, 12, 12}, 17, 166, 150,
     {4, 83, 12, 33}},
    {"Windows_Vertical", &Qv_Vertical_Scroll_Bar, Qv_WINDOWS_LOOK, 16, 200, {0, 0, 16, 16}, {0, 184, 16, 16}, 16, 168,
     151, {0, 83, 16, 33}},
    {"Macintosh_Vertical", &Qv_Vertical_Scroll_Bar, Qv_MACINTOSH_LOOK, 16, 200, {0, 0, 16, 16}, {0, 184, 16, 16}, 16,
     168, 168, {0, 92, 16, 16}},
    {"Motif_Horizontal", &Qv_Horizontal_Scroll_Bar, Qv_MOTIF_LOOK, 200, 20, {4, 4, 12, 12}, {184, 4, 12, 12}, 17, 166,
     150, {83, 4, 33, 12}},
    {"Windows_Horizontal", &Qv_Horizontal_Scroll_Bar, Qv_WINDOWS_LOOK, 200, 16, {0, 0, 16, 16}, {184, 0, 16, 16}, 16,
     168, 151, {83, 0, 33, 16}},
    {"Macintosh_Horizontal", &Qv_Horizontal_Scroll_Bar, Qv_MACINTOSH_LOOK, 200, 16, {0, 0, 16, 16}, {184, 0, 16, 16},
     16, 168, 168, {92, 0, 16, 16}},
    {"Motif_Counter", &Qv_Vertical_Up_Down_Counter, Qv_MOTIF_LOOK, 20, 32, {4, 4, 12, 12}, {4, 16, 12, 12}, 17, -2, 0,
     {}},
    {"Windows_Counter", &Qv_Vertical_Up_Down_Counter, Qv_WINDOWS_LOOK, 16, 32, {0, 0, 16, 16}, {0, 16, 16, 16}, 16, 0,
     0, {}},
    {"Macintosh_Counter", &Qv_Vertical_Up_Down_Counter, Qv_MACINTOSH_LOOK, 16, 32, {0, 0, 16, 16}, {0, 16, 16, 16}, 16,
     0, 0, {}},
};
INSTANTIATE_TEST_SUITE_P(Looks, Scroll_Bar_Layout, ::testing::ValuesIn(layouts), quarvel_tests::Row_Name());

TEST(Scroll_Bar_Relayout, Follows_A_New_Length_And_A_New_Look) {
  scroll_bar_scene::Window_Of_Bars scene("scroll_relayout_window");
  const Qv_Object bar = scene.Add(Qv_Vertical_Scroll_Bar, Qv_WINDOWS_LOOK, 10, 10);
  bar.Set(HEIGHT, 100);
  widget_scene::Settle();
  EXPECT_EQ(Rect_Of(Part(bar, INTERNAL_SCROLL_ARROW2)), (Qv_Widget_Rect{0, 84, 16, 16}));
  EXPECT_EQ(Int(bar, SCROLL_AREA_SIZE), 68);
  EXPECT_EQ(Int(Part(bar, INTERNAL_SCROLL_INDICATOR), HEIGHT), 13);
  bar.Set(WIDGET_LOOK, Qv_Widget_Look_Value(Qv_MOTIF_LOOK));
  widget_scene::Settle();
  EXPECT_EQ(Int(bar, WIDTH), 20);
  EXPECT_EQ(Rect_Of(Part(bar, INTERNAL_SCROLL_ARROW2)), (Qv_Widget_Rect{4, 84, 12, 12}));
  EXPECT_EQ(Int(bar, SCROLL_AREA_MIN), 17);
  EXPECT_EQ(Int(bar, SCROLL_AREA_SIZE), 66);
}

// A copy (as the editing commands make) has parts of its own that follow
// its own length and value, not the original's.
TEST(Scroll_Bar_Copy, Lays_Out_Its_Own_Parts) {
  scroll_bar_scene::Window_Of_Bars scene("scroll_copy_window");
  const Qv_Object bar = scene.Add(Qv_Horizontal_Scroll_Bar, Qv_WINDOWS_LOOK, 10, 10);
  Qv_Object copy = bar.Copy();
  copy.Set(TOP, 60).Set(WIDTH, 100).Set(VALUE, 100);
  scene.window.Add_Part(copy);
  widget_scene::Settle();
  EXPECT_NE(Part(copy, INTERNAL_SCROLL_ARROW2), Part(bar, INTERNAL_SCROLL_ARROW2));
  EXPECT_EQ(Rect_Of(Part(copy, INTERNAL_SCROLL_ARROW2)), (Qv_Widget_Rect{84, 0, 16, 16}));
  EXPECT_EQ(Rect_Of(Part(bar, INTERNAL_SCROLL_ARROW2)), (Qv_Widget_Rect{184, 0, 16, 16}));
  EXPECT_EQ(Rect_Of(Part(copy, INTERNAL_SCROLL_INDICATOR)), (Qv_Widget_Rect{16 + 68 - 13, 0, 13, 16}));
  EXPECT_EQ(Int(Part(bar, INTERNAL_SCROLL_INDICATOR), LEFT), 83);
}

TEST(Scroll_Bar_Prototypes, Name_Their_Parts_And_Point_Their_Arrows) {
  const Qv_Object vertical = Qv_Vertical_Scroll_Bar;
  const Qv_Object horizontal = Qv_Horizontal_Scroll_Bar;
  EXPECT_EQ(Int(Part(vertical, INTERNAL_SCROLL_ARROW1), ARROW_DIRECTION), 0);
  EXPECT_EQ(Int(Part(vertical, INTERNAL_SCROLL_ARROW2), ARROW_DIRECTION), 1);
  EXPECT_EQ(Int(Part(horizontal, INTERNAL_SCROLL_ARROW1), ARROW_DIRECTION), 2);
  EXPECT_EQ(Int(Part(horizontal, INTERNAL_SCROLL_ARROW2), ARROW_DIRECTION), 3);
  EXPECT_STREQ(Part(horizontal, INTERNAL_SCROLL_INDICATOR).Get_Name(), "H_Scroll_Indicator");
  EXPECT_TRUE(Part(vertical, INTERNAL_SCROLL_ARROW1).Derives_From(Qv_Scroll_Arrow));
  EXPECT_TRUE(Part(vertical, INTERNAL_SCROLL_INDICATOR).Derives_From(Qv_Scroll_Indicator));
  EXPECT_EQ(Int(vertical, VALUE), 50);
  EXPECT_EQ(Int(vertical, VALUE_1), 0);
  EXPECT_EQ(Int(vertical, VALUE_2), 100);
  EXPECT_EQ(static_cast<double>(vertical.Get(PERCENT_VISIBLE)), 0.2);
  EXPECT_EQ(Int(vertical, SMALL_INCREMENT), 1);
  EXPECT_EQ(Int(vertical, LARGE_INCREMENT), 10);
}

}  // namespace
