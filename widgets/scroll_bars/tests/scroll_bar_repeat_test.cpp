// Arrows and trough held down on the virtual clock: one step at the press,
// the next after INITIAL_DELAY, then one every REPEAT_DELAY until the end;
// a release stops the repeat and leaves one history entry; a value outside
// the range is clamped first. Over both orientations and int and float ends.
#include <vector>

#include <gtest/gtest.h>

#include "animation/animation_constraint.h"
#include "animation/animator_slot_keys.h"
#include "interactors/animation/animation_slot_keys.h"
#include "tests/support/row_names.h"
#include "widgets/scroll_bars/scroll_bar_prototypes.h"
#include "widgets/scroll_bars/tests/scroll_bar_input.h"

namespace {

using quarvel_tests::PrintTo;
using scroll_bar_input::Bar_Under_The_Mouse;

// A value of any number type, as an int.
int Number(const Qv_Value& value) { return static_cast<int>(static_cast<float>(value)); }

enum class Press_On { first_arrow, second_arrow, trough_before, trough_after };

struct Repeat_Row {
  const char* name;
  bool horizontal;
  bool float_ends;
  Press_On press;
  // VALUE at the press and 500, 501, 552 and 602 ms after it: a timer fires
  // in the first millisecond past its due time, and the repeating one is
  // added at the first tick.
  std::vector<int> values;
};

// Points along a Motif bar 200 long at VALUE 50: the arrows lie at 4..15
// and 184..195, the indicator at 83..115.
int Along(Press_On press) {
  switch (press) {
    case Press_On::first_arrow: return 8;
    case Press_On::second_arrow: return 190;
    case Press_On::trough_before: return 40;
    case Press_On::trough_after: return 160;
  }
  return 0;
}

class Scroll_Bar_Repeat : public testing::TestWithParam<Repeat_Row> {};

TEST_P(Scroll_Bar_Repeat, Steps_At_The_Press_After_The_Initial_Delay_And_Then_At_Each_Repeat) {
  const Repeat_Row& row = GetParam();
  Bar_Under_The_Mouse scene("repeat", row.horizontal ? Qv_Horizontal_Scroll_Bar : Qv_Vertical_Scroll_Bar);
  const Qv_Object& bar = scene.bar;
  if (row.float_ends) bar.Set(VALUE_1, 0.0f).Set(VALUE_2, 100.0f);
  widget_scene::Settle();
  const int along = Along(row.press);
  const int x = row.horizontal ? along : 10;
  const int y = row.horizontal ? 10 : along;

  std::vector<int> seen;
  auto note = [&] {
    const Qv_Value& value = bar.Get(VALUE);
    EXPECT_EQ(value.Type() == Qv_FLOAT_ID, row.float_ends) << value;
    seen.push_back(Number(value));
  };
  scene.Press_At(x, y);
  note();
  scene.Run_For(500);
  note();
  scene.Run_For(1);
  note();
  scene.Run_For(51);
  note();
  scene.Run_For(50);
  note();
  EXPECT_EQ(seen, row.values);

  // Each step reached the bar's command; the release stops the repeat and
  // records the whole hold once.
  EXPECT_EQ(Number(scene.Command().Get(VALUE)), row.values.back());
  EXPECT_EQ(static_cast<int>(scene.Command().Get(IMPLEMENTATION_PARENT)), -2);
  scene.Release();
  EXPECT_EQ(static_cast<int>(scene.Command().Get(IMPLEMENTATION_PARENT)), 0);
  scene.Run_For(300);
  EXPECT_EQ(Number(bar.Get(VALUE)), row.values.back());
  EXPECT_FALSE(Qv_Has_Timer(Qv_Get_Slot_Animator(bar, VALUE), ANIMATION_METHOD));
  EXPECT_EQ(scene.History_Length(), 1);
  EXPECT_EQ(Number(scene.Command().Get(OLD_VALUE)), 50);
}

const Repeat_Row repeat_rows[] = {
    {"vertical_second_arrow", false, false, Press_On::second_arrow, {51, 51, 52, 53, 54}},
    {"vertical_first_arrow", false, false, Press_On::first_arrow, {49, 49, 48, 47, 46}},
    {"vertical_trough_after", false, false, Press_On::trough_after, {60, 60, 70, 80, 90}},
    {"vertical_trough_before", false, false, Press_On::trough_before, {40, 40, 30, 20, 10}},
    {"horizontal_second_arrow", true, false, Press_On::second_arrow, {51, 51, 52, 53, 54}},
    {"horizontal_trough_before", true, false, Press_On::trough_before, {40, 40, 30, 20, 10}},
    {"vertical_float_first_arrow", false, true, Press_On::first_arrow, {49, 49, 48, 47, 46}},
    {"vertical_float_trough_after", false, true, Press_On::trough_after, {60, 60, 70, 80, 90}},
    {"horizontal_float_second_arrow", true, true, Press_On::second_arrow, {51, 51, 52, 53, 54}},
    {"horizontal_float_trough_after", true, true, Press_On::trough_after, {60, 60, 70, 80, 90}},
};
INSTANTIATE_TEST_SUITE_P(Orientations_And_Ends, Scroll_Bar_Repeat, testing::ValuesIn(repeat_rows),
                         quarvel_tests::Row_Name{});

TEST(Scroll_Bar_Repeat, Ends_At_The_Target_End_And_Stops_Its_Timer) {
  Bar_Under_The_Mouse scene("repeat_to_end", Qv_Vertical_Scroll_Bar);
  scene.Press_At(10, 190);
  // 51 at once, 52 at 501 ms, 53 at 552 ms, and 47 more steps 50 ms apart
  // reach 100 at 2902 ms; the tick after that ends the run.
  scene.Run_For(2901);
  EXPECT_EQ(Number(scene.bar.Get(VALUE)), 99);
  scene.Run_For(1);
  EXPECT_EQ(Number(scene.bar.Get(VALUE)), 100);
  scene.Run_For(100);
  const Qv_Object animator = Qv_Get_Slot_Animator(scene.bar, VALUE);
  EXPECT_FALSE(static_cast<bool>(animator.Get(INTERNAL_RUNNING)));
  EXPECT_FALSE(Qv_Has_Timer(animator, ANIMATION_METHOD));
  scene.Release();
  EXPECT_EQ(Number(scene.bar.Get(VALUE)), 100);
  EXPECT_EQ(scene.History_Length(), 1);
}

TEST(Scroll_Bar_Repeat, A_Click_Steps_Once) {
  Bar_Under_The_Mouse scene("single_click", Qv_Vertical_Scroll_Bar);
  scene.Press_At(10, 190);
  scene.Run_For(100);
  scene.Release();
  scene.Run_For(1000);
  EXPECT_EQ(Number(scene.bar.Get(VALUE)), 51);
  EXPECT_EQ(scene.History_Length(), 1);
}

TEST(Scroll_Bar_Repeat, The_Up_Down_Counter_Steps_With_Its_Arrows_Alone) {
  Bar_Under_The_Mouse scene("counter", Qv_Vertical_Up_Down_Counter);
  EXPECT_FALSE(scene.bar.Get_Slot_Object(INTERNAL_INTERACTOR, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero)
                   .Valid());
  // The Motif counter is 32 high: arrows of 12 at 4 and at 16.
  scene.Press_At(10, 22);
  scene.Release();
  scene.Press_At(10, 22);
  scene.Release();
  scene.Press_At(10, 8);
  scene.Release();
  EXPECT_EQ(Number(scene.bar.Get(VALUE)), 51);
  EXPECT_EQ(scene.History_Length(), 3);
}

struct Clamp_Row {
  const char* name;
  bool float_ends;
  float start;
  Press_On press;
  int after_press;
};

class Scroll_Bar_Clamping : public testing::TestWithParam<Clamp_Row> {};

TEST_P(Scroll_Bar_Clamping, Brings_A_Value_Beyond_The_Ends_Back_Before_Stepping) {
  const Clamp_Row& row = GetParam();
  Bar_Under_The_Mouse scene("clamping", Qv_Vertical_Scroll_Bar);
  if (row.float_ends) {
    scene.bar.Set(VALUE_1, 0.0f).Set(VALUE_2, 100.0f).Set(VALUE, row.start);
  } else {
    scene.bar.Set(VALUE, static_cast<int>(row.start));
  }
  widget_scene::Settle();
  scene.Press_At(10, Along(row.press));
  EXPECT_EQ(Number(scene.bar.Get(VALUE)), row.after_press);
  scene.Release();
}

const Clamp_Row clamp_rows[] = {
    {"above_the_range_first_arrow", false, 150, Press_On::first_arrow, 99},
    {"below_the_range_second_arrow", false, -20, Press_On::second_arrow, 1},
    {"float_above_the_range_first_arrow", true, 150, Press_On::first_arrow, 99},
    {"float_below_the_range_second_arrow", true, -20, Press_On::second_arrow, 1},
};
INSTANTIATE_TEST_SUITE_P(Out_Of_Range, Scroll_Bar_Clamping, testing::ValuesIn(clamp_rows),
                         quarvel_tests::Row_Name{});

}  // namespace
