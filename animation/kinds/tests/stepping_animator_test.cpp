// The stepping animator, tick by tick: the value after each tick of its
// timer and where its legs end, for numbers and lists, with and without a
// target; and a stepping animator behind an animation constraint.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/row_names.h"

#include "animation/animation_constraint.h"
#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/kinds/animator_kinds.h"
#include "animation/kinds/stepping_animator.h"
#include "animation/kinds/tests/kind_stage.h"
#include "graphics/core/graphics_slot_keys.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"

namespace kind_tests {
namespace {

using quarvel_tests::PrintTo;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

Qv_Value List_Of(std::initializer_list<Qv_Value> items) {
  Qv_Value_List list;
  for (const Qv_Value& item : items) list.Add(item);
  return list;
}

struct Stepping_Row {
  const char* name;
  Qv_Value from, increment, target;
  // The printed VALUE after each tick (the first at 0 ms) and "end" where a
  // leg ended; a row whose run has no end is cut off after these ticks.
  std::vector<std::string> seen;
  // What the box's first number slot holds at the end.
  std::string first_slot;
};

class Stepping_Animator_Run : public Kind_Stage, public ::testing::WithParamInterface<Stepping_Row> {};

TEST_P(Stepping_Animator_Run, StepsByTheIncrementUntilTheTarget) {
  const Stepping_Row& row = GetParam();
  // Lists animate two slots, through a list of two keys; a single value animates the first slot
  // only. The third item that one row has gets no slot.
  const bool lists = Qv_Value_List::Is_List(row.from);
  Make_Animator(Qv_Stepping_Animator,
                lists ? List_Of({static_cast<int>(number_1), static_cast<int>(number_2)})
                      : Qv_Value(static_cast<int>(number_1)));
  animator.Set(SMALL_INCREMENT, row.increment);
  Qv_Start_Animator(animator, row.from, row.target);
  // The tick that ends the leg calls the interim-do method, which notes "end", before its own last
  // value is noted, so "end" stands last but one. The size is checked first because size() - 2
  // would wrap round on a row with a single entry.
  const bool ends = row.seen.size() > 1 && row.seen[row.seen.size() - 2] == "end";
  if (ends) {
    Run_To_End();
    EXPECT_FALSE(Running());
  } else {
    while (seen.size() < row.seen.size()) Run_For(1);
    EXPECT_TRUE(Running());
  }
  EXPECT_THAT(seen, ElementsAreArray(row.seen));
  EXPECT_EQ(Printed(box.Get(number_1)), row.first_slot);
}

// A step past the target ends the leg: 10 + 5 is past 12, so 12 is shown. Landing on it does not:
// 5 + 5 = 10 is an ordinary step, and the leg ends a tick later. With an increment of 2.5 each sum
// is cut before the next, so 2.5, 4.5, 6.5 and 8.5 become 2, 4, 6 and 8. In a list an arrived item
// waits for the others, as 12 does while 5 goes to 0. The last value is the target itself, three
// items long even where the steps had two.
INSTANTIATE_TEST_SUITE_P(
    Runs, Stepping_Animator_Run,
    ::testing::Values(
        Stepping_Row{"IntStopsAtATargetBetweenSteps", 0, 5, 12, {"0", "5", "10", "end", "12"}, "12"},
        Stepping_Row{"IntLandingOnTheTargetEndsAtTheNextTick", 0, 5, 10,
                     {"0", "5", "10", "end", "10"}, "10"},
        Stepping_Row{"IntStepsDownToATargetBelow", 12, 5, 0, {"12", "7", "2", "end", "0"}, "0"},
        Stepping_Row{"FloatStaysFloat", 0.5f, 1.5f, 4.0f, {"0.5", "2", "3.5", "end", "4"}, "4"},
        Stepping_Row{"IntWithAFloatIncrementTruncatesEachSum", 0, 2.5f, 9,
                     {"0", "2", "4", "6", "8", "end", "9"}, "9"},
        Stepping_Row{"StartingOnTheTargetEndsAtTheFirstStep", 3, 5, 3, {"3", "end", "3"}, "3"},
        Stepping_Row{"WithoutATargetItNeverEnds", 0, 5, Qv_No_Value,
                     {"0", "5", "10", "15", "20", "25"}, "25"},
        Stepping_Row{"ListsStepItemByItemUntilEveryItemArrived", List_Of({0, 20}),
                     List_Of({5, 5}), List_Of({12, 0}),
                     {"LIST(2) [0 20]", "LIST(2) [5 15]", "LIST(2) [10 10]", "LIST(2) [12 5]",
                      "LIST(2) [12 0]", "end", "LIST(2) [12 0]"},
                     "12"},
        Stepping_Row{"ListsAreWalkedUntilTheShortestEnds", List_Of({0, 20, 7}), List_Of({5, 5}),
                     List_Of({5, 15, 7}),
                     {"LIST(3) [0 20 7]", "LIST(2) [5 15]", "end", "LIST(3) [5 15 7]"}, "5"},
        Stepping_Row{"ListsWithoutATargetNeverEnd", List_Of({0, 1.0f}), List_Of({5, 0.5f}),
                     Qv_No_Value, {"LIST(2) [0 1]", "LIST(2) [5 1.5]", "LIST(2) [10 2]"}, "10"}),
    quarvel_tests::Row_Name());

TEST_F(Kind_Stage, AStepperTicksEveryRepeatDelayAndStepsNotAtTheStart) {
  Make_Animator(Qv_Stepping_Animator, static_cast<int>(number_1));
  animator.Set(REPEAT_DELAY, Qv_Value(Qv_Time(100)));
  Qv_Start_Animator(animator, 40, 60);
  // The start runs the first tick at once, without a step. The next comes only when more than
  // REPEAT_DELAY has passed, at 101 ms, and the one after it 100 ms later.
  EXPECT_THAT(seen, ElementsAre("40"));
  EXPECT_EQ(Qv_Time(animator.Get(ELAPSED_TIME)).Millisecond_Count(), 0u);
  Run_For(100);
  EXPECT_THAT(seen, ElementsAre("40"));
  Run_For(1);
  EXPECT_THAT(seen, ElementsAre("40", "45"));
  Run_For(100);
  EXPECT_THAT(seen, ElementsAre("40", "45", "50"));
  EXPECT_EQ(static_cast<int>(box.Get(number_1)), 50);
}

TEST_F(Kind_Stage, AnInactiveStepperBehindAConstraintStepsOnlyForASetWithAnimation) {
  Make_Animator(Qv_Stepping_Animator, static_cast<int>(number_1));
  animator.Set(ACTIVE, false);
  box.Set(number_1, Qv_Get_Animation_Constraint(animator));
  // With ACTIVE false a plain set goes straight into the slot and starts no run. Nothing is noted
  // for it, so the first entry in seen is the 7 that the later run starts from.
  box.Set(number_1, 7);
  EXPECT_EQ(static_cast<int>(box.Get(number_1)), 7);
  EXPECT_FALSE(Running());
  box.Set(number_1, 19, Qv_SET_WITH_ANIMATION);
  // Still 7, because the first tick takes no step. The run then shows 12 and 17 and ends at 19,
  // since 22 would be past it.
  EXPECT_EQ(static_cast<int>(box.Get(number_1)), 7);
  Run_To_End();
  EXPECT_THAT(seen, ElementsAre("7", "12", "17", "end", "19"));
  EXPECT_EQ(static_cast<int>(box.Get(number_1)), 19);
}

TEST_F(Kind_Stage, ATracedStepperReportsEachNewValue) {
  Make_Animator(Qv_Stepping_Animator, static_cast<int>(number_1));
  // Puts the stepping animator's own method in place of the noting tick, as only the trace text
  // matters here.
  animator.Set(ANIMATION_METHOD, Qv_Stepping_Animator_Animation.Get_Wrapper());
  Qv_Trace_One_Interactor(animator);
  ::testing::internal::CaptureStdout();
  Qv_Start_Animator(animator, 0, 7);
  Run_To_End();
  const std::string text = ::testing::internal::GetCapturedStdout();
  Qv_Stop_Tracing_Interactors();
  // One string holds both lines, so the two reports have to follow each other directly: 5, then 7
  // in place of 10.
  EXPECT_THAT(text, ::testing::HasSubstr("Stepper Animation <animated> new value 5\n"
                                         "Stepper Animation <animated> new value 7\n"));
}

struct Step_Row {
  const char* name;
  Qv_Value current, increment, target;
  std::string result;
  // Whether the leg goes on: true even when the step lands exactly on the target, false when it
  // would pass the target or already stands on it.
  bool moving;
};

class Stepping_Step_Value : public ::testing::TestWithParam<Step_Row> {};

TEST_P(Stepping_Step_Value, IsOneStepTowardTheTarget) {
  const Step_Row& row = GetParam();
  bool moving = false;
  const Qv_Value result = Qv_Stepping_Step_Value(row.current, row.increment, row.target, moving);
  EXPECT_EQ(Printed(result), row.result);
  // The current value alone decides the type: a float stays a float and a long gives an int, and a
  // float increment does not turn an integer into a float.
  EXPECT_EQ(result.Type(), row.current.Type() == Qv_FLOAT_ID ? Qv_FLOAT_ID : Qv_INT_ID);
  EXPECT_EQ(moving, row.moving);
}

// The increment is a size and the target gives the direction: 0 and 2.5 toward -9 make -2.5, cut
// to -2. From 7 a step of 0.5 makes 7.5, cut to 7 again, and still counts as moving. Without a
// target the increment is added.
INSTANTIATE_TEST_SUITE_P(
    Steps, Stepping_Step_Value,
    ::testing::Values(Step_Row{"UpShortOfTheTarget", 0, 5, 12, "5", true},
                      Step_Row{"UpExactlyOntoTheTarget", 5, 5, 10, "10", true},
                      Step_Row{"UpPastTheTargetIsHeldAtIt", 10, 5, 12, "12", false},
                      Step_Row{"DownPastTheTargetIsHeldAtIt", 2, 5, 0, "0", false},
                      Step_Row{"NegativeSumsTruncateTowardZero", 0, 2.5f, -9, "-2", true},
                      Step_Row{"ALongIsAnIntegerToo", 7L, 0.5f, 20, "7", true},
                      Step_Row{"OnTheTarget", 4.5f, 1, 4.5f, "4.5", false},
                      Step_Row{"NoTarget", 1.25f, 1, Qv_No_Value, "2.25", true}),
    quarvel_tests::Row_Name());

}  // namespace
}  // namespace kind_tests
