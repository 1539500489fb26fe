// The blink animator switching a value at every DURATION, and the style
// animator fading a colour in red, green and blue or in hue, saturation and
// value.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/row_names.h"

#include "animation/animation_constraint.h"
#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/kinds/animator_kinds.h"
#include "animation/kinds/tests/kind_stage.h"
#include "graphics/core/graphics_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "windows_layer/styles/style.h"
#include "windows_layer/time/time_value.h"

namespace kind_tests {
namespace {

using quarvel_tests::PrintTo;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A row names both blink values or neither, because VALUE_2 is set only together with VALUE_1.
struct Blink_Row {
  const char* name;
  Qv_Value value_1, value_2;  // the no value: the prototype's true and false
  Qv_Value shown;             // VALUE at the start
  std::uint32_t duration;     // 0: the prototype's 500 ms
  // Entry by entry beside elapsed: the printed VALUE after a tick and the time of that tick. Its
  // length also decides how long the run is watched, since a blink has no end of its own.
  std::vector<std::string> seen;
  std::vector<std::uint32_t> elapsed;
};

// Kind_Stage already is a ::testing::Test, so the row comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class Blink_Animator_Run : public Kind_Stage, public ::testing::WithParamInterface<Blink_Row> {};

TEST_P(Blink_Animator_Run, SwitchesTheValueAtEveryDuration) {
  const Blink_Row& row = GetParam();
  Make_Animator(Qv_Blink_Animator, static_cast<int>(number_1));
  if (row.value_1.Has_Value()) animator.Set(VALUE_1, row.value_1).Set(VALUE_2, row.value_2);
  if (row.duration != 0) animator.Set(DURATION, Qv_Value(Qv_Time(row.duration)));
  // The first tick switches away from what VALUE holds, so VALUE has to be set before the start:
  // with 3 and 8, a VALUE of 3 gives 8 first, while a VALUE of 5, which is neither, gives 3.
  animator.Set(VALUE, row.shown);
  Qv_Start_Animator(animator, Qv_No_Value, Qv_No_Value);
  while (seen.size() < row.seen.size()) Run_For(1);
  EXPECT_THAT(seen, ElementsAreArray(row.seen));
  EXPECT_THAT(elapsed, ElementsAreArray(row.elapsed));
  EXPECT_EQ(Printed(box.Get(number_1)), row.seen.back());
  EXPECT_TRUE(Running());
}

// The first tick comes at 0 ms, the second one millisecond after DURATION has passed and the later
// ones DURATION apart: 0, 501, 1001 for 500 ms and 0, 201, 401 for 200 ms.
INSTANTIATE_TEST_SUITE_P(
    Runs, Blink_Animator_Run,
    ::testing::Values(
        Blink_Row{"FromNeitherValueTheFirstTickShowsValue1", Qv_No_Value, Qv_No_Value, Qv_No_Value,
                  0, {"1", "0", "1", "0"}, {0, 501, 1001, 1501}},
        Blink_Row{"FromValue1TheFirstTickShowsValue2", Qv_No_Value, Qv_No_Value, true, 0,
                  {"0", "1", "0"}, {0, 501, 1001}},
        Blink_Row{"BetweenTwoNumbers", 3, 8, 5, 0, {"3", "8", "3"}, {0, 501, 1001}},
        Blink_Row{"AShorterDurationBlinksFaster", 3, 8, 3, 200, {"8", "3", "8"}, {0, 201, 401}}),
    quarvel_tests::Row_Name());

TEST_F(Kind_Stage, ABlinkRunsUntilItIsStoppedAndThenShowsValue2) {
  Make_Animator(Qv_Blink_Animator, static_cast<int>(number_1));
  animator.Set(VALUE_1, 1).Set(VALUE_2, 2).Set(VALUE, 2);
  Qv_Start_Animator(animator, Qv_No_Value, Qv_No_Value);
  Run_For(10000);
  EXPECT_TRUE(Running());
  EXPECT_EQ(seen.size(), 20u);  // at 0, 501, 1001, ... 9501 ms
  // A stop notes nothing: neither an "end" nor a further tick joins the 20 entries, although
  // switches at 10001 and 10501 ms would have fallen into the 1000 ms that follow.
  Qv_Stop_Animator(animator);
  EXPECT_EQ(static_cast<int>(box.Get(number_1)), 2);
  Run_For(1000);
  EXPECT_EQ(seen.size(), 20u);
}

struct Rgb {
  float red, green, blue;
};

struct Style_Row {
  const char* name;
  bool rgb_color;
  Rgb from, to;
  Rgb half_way;  // at 201 ms of the 400 ms run
};

class Style_Animator_Run : public Kind_Stage, public ::testing::WithParamInterface<Style_Row> {};

Rgb Colour_Of(const Qv_Value& value) {
  Rgb colour{};
  Qv_Style(value).Color_Components(colour.red, colour.green, colour.blue);
  return colour;
}

TEST_P(Style_Animator_Run, FadesTheColourOfAStyleSlot) {
  const Style_Row& row = GetParam();
  Make_Animator(Qv_Style_Animator, static_cast<int>(FILL_STYLE));
  animator.Set(RGB_COLOR, row.rgb_color).Set(DURATION, Qv_Value(Qv_Time(400)));
  const Qv_Style_Properties properties = Qv_Style().All_Properties();
  // The start colour goes in as a plain value before the constraint, so that the next set has a
  // colour to fade from. Both styles get the same properties, which leaves the colour as the one
  // thing that differs.
  box.Set(FILL_STYLE, Qv_Style(row.from.red, row.from.green, row.from.blue, properties));
  box.Set(FILL_STYLE, Qv_Get_Animation_Constraint(animator));
  box.Set(FILL_STYLE, Qv_Style(row.to.red, row.to.green, row.to.blue, properties));
  box.Get(FILL_STYLE);
  ASSERT_TRUE(Running());
  // 201 of 400 ms is 0.5025 of the run, a little past the middle, so half_way is compared within
  // 0.02.
  Run_For(201);
  const Rgb half_way = Colour_Of(box.Get(FILL_STYLE));
  EXPECT_NEAR(half_way.red, row.half_way.red, 0.02);
  EXPECT_NEAR(half_way.green, row.half_way.green, 0.02);
  EXPECT_NEAR(half_way.blue, row.half_way.blue, 0.02);
  Run_To_End();
  const Rgb end = Colour_Of(box.Get(FILL_STYLE));
  EXPECT_NEAR(end.red, row.to.red, 1e-6);
  EXPECT_NEAR(end.green, row.to.green, 1e-6);
  EXPECT_NEAR(end.blue, row.to.blue, 1e-6);
}

// Hue takes the shorter way round: between red at 0 degrees and blue at 240 the middle is 300,
// magenta, and not 120, green. Grey has no hue, so green's holds throughout: saturation 0.5025 and
// value 0.75125 give 0.751 for green and 0.75125 * 0.4975 = 0.374 for the other two.
INSTANTIATE_TEST_SUITE_P(
    Fades, Style_Animator_Run,
    ::testing::Values(
        Style_Row{"RedToBlueThroughPurpleInRgb", true, {1, 0, 0}, {0, 0, 1}, {0.5f, 0, 0.5f}},
        Style_Row{"RedToBlueThroughMagentaInHsv", false, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}},
        Style_Row{"BlackToWhiteThroughGreyInHsv", false, {0, 0, 0}, {1, 1, 1}, {0.5f, 0.5f, 0.5f}},
        Style_Row{"GreyToGreenTakesGreensHue", false, {0.5f, 0.5f, 0.5f}, {0, 1, 0},
                  {0.374f, 0.751f, 0.374f}}),
    quarvel_tests::Row_Name());

}  // namespace
}  // namespace kind_tests
