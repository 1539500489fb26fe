// The indicator of scroll bars: its length from PERCENT_VISIBLE and its
// place from VALUE by the clamped mapping, in integers or in floats, and
// the fallback of an indicator without a bar.
#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "tests/support/row_names.h"
#include "widgets/scroll_bars/scroll_bar_formulas.h"
#include "widgets/scroll_bars/scroll_bar_prototypes.h"
#include "widgets/scroll_bars/tests/scroll_bar_test_scene.h"

namespace {

using quarvel_tests::PrintTo;
using scroll_bar_scene::Int;
using scroll_bar_scene::Part;

// The share is kept as a Qv_Value rather than a float, so that a row can hand the formula an int,
// a float or a double just as a program would.
struct Length_Row {
  const char* name;
  Qv_Widget_Look look;
  Qv_Value visible;
  int length;
};

class Scroll_Indicator_Length : public ::testing::TestWithParam<Length_Row> {};

// A vertical bar 200 high: the area is 166 long in Motif, 168 otherwise.
TEST_P(Scroll_Indicator_Length, Is_The_Visible_Share_Of_The_Area) {
  const Length_Row& row = GetParam();
  scroll_bar_scene::Window_Of_Bars scene("indicator_length_window");
  const Qv_Object bar = scene.Add(Qv_Vertical_Scroll_Bar, row.look, 10, 10);
  bar.Set(PERCENT_VISIBLE, row.visible);
  widget_scene::Settle();
  EXPECT_EQ(Int(Part(bar, INTERNAL_SCROLL_INDICATOR), HEIGHT), row.length);
}

// The share is multiplied by the area's length and truncated: 0.2 * 166 = 33.2 gives 33. The
// result is then kept between 6 and the whole area, so 0.01 * 166 = 1.66 becomes 6 and 1.5 stops
// at 166. The Macintosh rows expect 16 at either share.
const Length_Row lengths[] = {
    {"Motif_A_Fifth", Qv_MOTIF_LOOK, 0.2, 33},
    {"Motif_Small_Share_Keeps_Six_Pixels", Qv_MOTIF_LOOK, 0.01, 6},
    {"Motif_More_Than_All_Is_The_Whole_Area", Qv_MOTIF_LOOK, 1.5, 166},
    {"Windows_Whole_Area_From_An_Int", Qv_WINDOWS_LOOK, 1, 168},
    {"Windows_Zero_Keeps_Six_Pixels", Qv_WINDOWS_LOOK, 0.0, 6},
    {"Windows_Float_Share", Qv_WINDOWS_LOOK, 0.5F, 84},
    {"Macintosh_Always_Sixteen", Qv_MACINTOSH_LOOK, 0.9, 16},
    {"Macintosh_Sixteen_Below_Six_Too", Qv_MACINTOSH_LOOK, 0.01, 16},
};
INSTANTIATE_TEST_SUITE_P(Shares, Scroll_Indicator_Length, ::testing::ValuesIn(lengths), quarvel_tests::Row_Name());

struct Position_Row {
  const char* name;
  // With an indicator 33 long the last top is 17 + 166 - 33 = 150. At height 35 the area is 1 long
  // while the indicator keeps its 6 pixels, so the second end is 17 + 1 - 6 = 12, before the
  // first.
  int bar_height;        // Motif bar: 200 gives the area 17..150, 35 gives 17..12
  Qv_Value value, first, second;
  int top;
};

class Scroll_Indicator_Position : public ::testing::TestWithParam<Position_Row> {};

TEST_P(Scroll_Indicator_Position, Maps_Value_Onto_The_Area_Clamped) {
  const Position_Row& row = GetParam();
  scroll_bar_scene::Window_Of_Bars scene("indicator_position_window");
  const Qv_Object bar = scene.Add(Qv_Vertical_Scroll_Bar, Qv_MOTIF_LOOK, 10, 10);
  bar.Set(HEIGHT, row.bar_height).Set(VALUE_1, row.first).Set(VALUE_2, row.second).Set(VALUE, row.value);
  widget_scene::Settle();
  EXPECT_EQ(Int(Part(bar, INTERNAL_SCROLL_INDICATOR), TOP), row.top);
}

// A value inside the ends moves the top by its share of the 133 pixels from 17 to 150. The int 50
// gives 6650 / 100 = 66 and so 83, and 12.5 gives 17 + 16.625, truncated to 33. With equal ends
// there is no range to divide by: a value below them goes to the first end, one at or above them
// to the second. With reversed ends 25 lies 75 steps from the first end, 100.
const Position_Row positions[] = {
    {"Middle", 200, 50, 0, 100, 17 + 50 * 133 / 100},
    {"First_End", 200, 0, 0, 100, 17},
    {"Second_End", 200, 100, 0, 100, 150},
    {"Beyond_The_Second_End", 200, 150, 0, 100, 150},
    {"Beyond_The_First_End", 200, -20, 0, 100, 17},
    {"Equal_Ends_Value_Below", 200, 39, 40, 40, 17},
    {"Equal_Ends_Value_At_Them", 200, 40, 40, 40, 150},
    {"Equal_Ends_Value_Above", 200, 41, 40, 40, 150},
    {"Reversed_Ends_At_The_First", 200, 100, 100, 0, 17},
    {"Reversed_Ends_Beyond_The_First", 200, 150, 100, 0, 17},
    {"Reversed_Ends_Beyond_The_Second", 200, -5, 100, 0, 150},
    {"Reversed_Ends_Inside", 200, 25, 100, 0, 17 + 75 * 133 / 100},
    {"Float_Value", 200, 12.5F, 0, 100, 33},
    {"Float_End", 200, 50, 0, 100.0F, 83},
    {"Double_Value", 200, 12.5, 0, 100, 33},
    // An area that runs backwards (17 down to 12): integers truncate the
    // scaled step (-2.5 to -2), floats truncate the sum (14.5 to 14).
    {"Backward_Area_Int_Path", 35, 50, 0, 100, 15},
    {"Backward_Area_Long_Takes_The_Float_Path", 35, 50L, 0, 100, 14},
    {"Backward_Area_Float_Path", 35, 50.0F, 0, 100, 14},
};
INSTANTIATE_TEST_SUITE_P(Values, Scroll_Indicator_Position, ::testing::ValuesIn(positions), quarvel_tests::Row_Name());

TEST(Scroll_Indicator_Position_Formula, Keeps_Its_Formula_When_The_Slot_Is_Set) {
  scroll_bar_scene::Window_Of_Bars scene("indicator_lasting_window");
  const Qv_Object bar = scene.Add(Qv_Horizontal_Scroll_Bar, Qv_WINDOWS_LOOK, 10, 10);
  const Qv_Object indicator = Part(bar, INTERNAL_SCROLL_INDICATOR);
  // This puts a plain number over the slot's formula. The two changes of VALUE below must bring
  // the computed place back, so 40 must not survive them.
  indicator.Set(LEFT, 40);
  bar.Set(VALUE, 0);
  widget_scene::Settle();
  EXPECT_EQ(Int(indicator, LEFT), 16);
  bar.Set(VALUE, 100);
  widget_scene::Settle();
  // The far end in the Windows look: the area starts at 16 and is 168 long, and 16 + 168 - 33 =
  // 151 for an indicator 33 long.
  EXPECT_EQ(Int(indicator, LEFT), 151);
}

TEST(Scroll_Indicator_Without_Bar, Is_Ten_Long_At_Ten) {
  Qv_Object indicator = Qv_Scroll_Indicator.Create();
  // Only the two formulas under test are put in, on an indicator that belongs to no bar, so both
  // have to answer with their fallback.
  indicator.Set(TOP, scroll_indicator_pos.Make_Constraint()).Set(HEIGHT, scroll_indicator_size.Make_Constraint());
  EXPECT_EQ(Int(indicator, TOP), 10);
  EXPECT_EQ(Int(indicator, HEIGHT), 10);
  // The indicator was never added to a window, so the test destroys it itself.
  indicator.Destroy();
}

}  // namespace
