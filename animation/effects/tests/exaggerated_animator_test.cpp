// The exaggerated animator: the wind-up, main move and wiggles its
// sub-animator runs for int, float and list values, further legs, aborts
// in each piece of the motion, and values it cannot move.
#include <array>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/row_names.h"

#include "animation/animation_constraint.h"
#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/effects/exaggerated_animator.h"
#include "animation/effects/tests/effects_stage.h"
#include "animation/tests/traced_output.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/loop/timers.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"

namespace effects_tests {
namespace {

using quarvel_tests::PrintTo;
using ::testing::ElementsAreArray;

enum class Kind { Int, Long, Float, Pair };

// A number, or a pair of ints for a list.
using Numbers = std::array<double, 2>;

// Numbers not given in a row are 0, and the second one matters for a pair alone. The cast to float
// is needed because a bare double is a type the exaggerated animator refuses.
Qv_Value Make(Kind kind, Numbers numbers) {
  switch (kind) {
    case Kind::Int: return Qv_Value(static_cast<int>(numbers[0]));
    case Kind::Long: return Qv_Value(static_cast<long>(numbers[0]));
    case Kind::Float: return Qv_Value(static_cast<float>(numbers[0]));
    case Kind::Pair: break;
  }
  Qv_Value_List list;
  for (double number : numbers) list.Add(static_cast<int>(number), true, false);
  return list;
}

// The base moves by amount times scale, toward the reference or away from it. The result has a
// kind of its own, since a long base gives an int.
struct Exaggeration_Row {
  const char* name;
  Kind kind;
  Numbers base, amount;
  bool toward;
  Numbers reference;
  float scale;
  Kind result_kind;
  Numbers result;
};

class Exaggerate_Value : public ::testing::TestWithParam<Exaggeration_Row> {};

TEST_P(Exaggerate_Value, MovesTheBaseByTheScaledAmountTowardOrAwayFromTheReference) {
  const Exaggeration_Row& row = GetParam();
  // Amounts are ints even for a long or float base; a list base needs a list with an amount for
  // each of its items.
  const Kind amounts = row.kind == Kind::Pair ? Kind::Pair : Kind::Int;
  const Qv_Value result = Qv_Exaggerate_Value(Make(row.kind, row.base), Make(amounts, row.amount), row.toward,
                                              Make(row.kind, row.reference), row.scale);
  EXPECT_EQ(Printed(result), Printed(Make(row.result_kind, row.result)));
  // Values of different types can print alike, such as the int 13 and the long 13, so the type is
  // compared too.
  EXPECT_EQ(result.Type(), Make(row.result_kind, row.result).Type());
}

// Truncation is toward zero: 100 moved down by 2 * 0.75 is 98.5 and gives 98, while -10 moved down
// by 3 * 0.5 is -11.5 and gives -11. An equal reference counts as lying below the base, so toward
// it 10 becomes 7 and away from it 13. In the list each item takes its own direction, which sends
// 0 to -5 and to 3.
INSTANTIATE_TEST_SUITE_P(
    Values, Exaggerate_Value,
    ::testing::Values(
        Exaggeration_Row{"Int_Away_From_A_Higher_Reference", Kind::Int, {0}, {5}, false, {100}, 1, Kind::Int, {-5}},
        Exaggeration_Row{"Int_Toward_A_Lower_Reference_Truncated", Kind::Int, {100}, {2}, true, {0}, 0.75f,
                         Kind::Int, {98}},
        Exaggeration_Row{"Negative_Result_Truncated_Toward_Zero", Kind::Int, {-10}, {3}, false, {0}, 0.5f,
                         Kind::Int, {-11}},
        Exaggeration_Row{"Equal_Reference_Toward_Goes_Down", Kind::Int, {10}, {3}, true, {10}, 1, Kind::Int, {7}},
        Exaggeration_Row{"Equal_Reference_Away_Goes_Up", Kind::Int, {10}, {3}, false, {10}, 1, Kind::Int, {13}},
        Exaggeration_Row{"Long_Base_Gives_An_Int", Kind::Long, {10}, {3}, true, {20}, 1, Kind::Int, {13}},
        Exaggeration_Row{"Float_Keeps_The_Fraction", Kind::Float, {1.5}, {1}, true, {0}, 0.25f, Kind::Float,
                         {1.25}},
        Exaggeration_Row{"List_Moves_Each_Item_By_Its_Own_Amount", Kind::Pair, {0, 0}, {5, 3}, false, {100, -100},
                         1, Kind::Pair, {-5, 3}}),
    quarvel_tests::Row_Name());

// The expected text is a regular expression, hence the escaped asterisks. The second value is a
// double, which is refused although a float is handled.
TEST(Exaggerate_Value_Death, AValueOfAnotherTypeStopsTheProgram) {
  EXPECT_DEATH(Qv_Exaggerate_Value(Qv_Value("far"), 5, false, 0, 1.0f),
               "\\*\\* Quarvel_Error: Exaggerated_Animator can't handle type of ");
  EXPECT_DEATH(Qv_Exaggerate_Value(Qv_Value(2.5), 5, false, 0, 1.0f),
               "Exaggerated_Animator can't handle type of ");
}

struct Leg_Numbers {
  Numbers from, to;
  std::uint32_t duration;
};

// The legs are those the sub-animator has to begin, in order, with their durations in
// milliseconds.
struct Motion_Row {
  const char* name;
  Kind kind;
  Numbers from, to;
  int wiggles;
  Numbers windup_amount, wiggle_amount;
  std::vector<Leg_Numbers> legs;
};

class Exaggerated_Stage : public Effects_Stage {
 protected:
  void SetUp() override {
    Effects_Stage::SetUp();
    // The target is made from the root object and given just the slot to move, so these motions
    // need nothing that is drawn.
    target = Keep(Qv_Root_Object.Create("target"));
    target.Add(LEFT, 0);
    animator = Keep(Qv_Exaggerated_Animator.Create("exaggerated"));
    animator.Set(OPERATES_ON, target).Set(SLOT_TO_ANIMATE, static_cast<int>(LEFT));
    // The sub-animator is recorded and not the animator, whose own start method has to stay in
    // place to plan the motion.
    Record_Sub_Legs(animator);
  }
  // Legs are compared as printed text, so the numbers go through the same Make and Printed as the
  // values of the motion.
  std::vector<Leg> Expected_Legs(Kind kind, const std::vector<Leg_Numbers>& numbers) const {
    std::vector<Leg> expected;
    for (const Leg_Numbers& leg : numbers) {
      expected.push_back({Printed(Make(kind, leg.from)), Printed(Make(kind, leg.to)), leg.duration});
    }
    return expected;
  }
  Qv_Object target, animator;
};

class Exaggerated_Motion : public Exaggerated_Stage, public ::testing::WithParamInterface<Motion_Row> {};

TEST_P(Exaggerated_Motion, RunsTheWindUpTheMoveAndTheWigglesAndEndsOnTheTarget) {
  const Motion_Row& row = GetParam();
  const Kind amounts = row.kind == Kind::Pair ? Kind::Pair : Kind::Int;
  animator.Set(WIGGLES, row.wiggles);
  animator.Set(WINDUP_AMOUNT, Make(amounts, row.windup_amount));
  animator.Set(WIGGLE_AMOUNT, Make(amounts, row.wiggle_amount));
  Qv_Start_Animator(animator, Make(row.kind, row.from), Make(row.kind, row.to));
  Run_Until_Stopped(animator);
  EXPECT_FALSE(Running(animator));
  EXPECT_THAT(legs, ElementsAreArray(Expected_Legs(row.kind, row.legs)));
  // The last wiggle may end beside the target, as at 99 for a move to 100, so this also shows that
  // the final value is set without a leg of its own.
  EXPECT_EQ(Printed(target.Get(LEFT)), Printed(Make(row.kind, row.to)));
  EXPECT_EQ(Printed(animator.Get(VALUE)), Printed(Make(row.kind, row.to)));
  // The same state is expected after an abort, so a new motion starts from it whichever way the
  // last one ended.
  EXPECT_EQ(static_cast<int>(animator.Get(INTERNAL_EXAGGERATOR_STATE)), -2);
  EXPECT_EQ(Qv_Timer_Count(), 0);
}

// The main move takes 5 ms for each unit from the start to the target, leaving out the wind-up:
// 100 units give 500, and the pair gives 5 * sqrt(100 * 100 + 50 * 50), or 559. With four wiggles
// of 2 the scales are 1, 0.75, 0.5 and 0.25 on alternating sides of the target, so a move up to
// 100 swings to 102, 98, 101 and 99 in ints. With two wiggles the scales are 1 and 0.5.
INSTANTIATE_TEST_SUITE_P(
    Motions, Exaggerated_Motion,
    ::testing::Values(
        Motion_Row{"Int_Up_With_The_Defaults", Kind::Int, {0}, {100}, 4, {5}, {2},
                   {{{0}, {-5}, 200}, {{-5}, {100}, 500}, {{100}, {102}, 100}, {{102}, {98}, 100},
                    {{98}, {101}, 100}, {{101}, {99}, 100}}},
        Motion_Row{"Int_Down", Kind::Int, {100}, {0}, 4, {5}, {2},
                   {{{100}, {105}, 200}, {{105}, {0}, 500}, {{0}, {-2}, 100}, {{-2}, {1}, 100},
                    {{1}, {-1}, 100}, {{-1}, {0}, 100}}},
        Motion_Row{"No_Wiggles", Kind::Int, {0}, {100}, 0, {5}, {2}, {{{0}, {-5}, 200}, {{-5}, {100}, 500}}},
        Motion_Row{"Float", Kind::Float, {0}, {100}, 4, {5}, {2},
                   {{{0}, {-5}, 200}, {{-5}, {100}, 500}, {{100}, {102}, 100}, {{102}, {98.5}, 100},
                    {{98.5}, {101}, 100}, {{101}, {99.5}, 100}}},
        Motion_Row{"List", Kind::Pair, {0, 0}, {100, -50}, 2, {5, 5}, {2, 4},
                   {{{0, 0}, {-5, 5}, 200}, {{-5, 5}, {100, -50}, 559}, {{100, -50}, {102, -54}, 100},
                    {{102, -54}, {99, -48}, 100}}}),
    quarvel_tests::Row_Name());

using Exaggerated_Run = Exaggerated_Stage;

TEST_F(Exaggerated_Run, FurtherLegsStartWithTheMainMoveAndWiggleOnlyAtTheEnd) {
  // Not interruptible, so the value set in mid-run waits as a further leg and does not cut the
  // current one short.
  animator.Set(INTERRUPTIBLE, false);
  target.Set(LEFT, Qv_Get_Animation_Constraint(animator));
  target.Set(LEFT, 100);
  ASSERT_TRUE(Running(animator));
  // At 300 ms the wind-up is over and the main move to 100 is still on. The new leg starts at 100
  // once that move is done, with no wind-up, and the wiggles go round 40 and never round 100.
  Run_For(300);
  target.Set(LEFT, 40);
  Run_Until_Stopped(animator);
  EXPECT_THAT(legs, ElementsAreArray(Expected_Legs(
                        Kind::Int, {{{0}, {-5}, 200}, {{-5}, {100}, 500}, {{100}, {40}, 300}, {{40}, {38}, 100},
                                    {{38}, {41}, 100}, {{41}, {39}, 100}, {{39}, {40}, 100}})));
  EXPECT_EQ(static_cast<int>(target.Get(LEFT)), 40);
}

TEST_F(Exaggerated_Run, TracesItsStartTheEndOfEachLegItsStopAndAnAbort) {
  // Without wiggles the motion has two legs, so the first run gives one interim line, at the end
  // of the wind-up, and then the final one. The second run is aborted after 50 ms, within its 200
  // ms wind-up, and so has no interim line.
  animator.Set(WIGGLES, 0);
  animator_tests::Traced_Output output(animator);
  Qv_Start_Animator(animator, 0, 10);
  Run_Until_Stopped(animator);
  Qv_Start_Animator(animator, 10, 0);
  Run_For(50);
  Qv_Abort_Animator(animator);
  EXPECT_EQ(output.Text(),
            "Exaggerated Start of <exaggerated>\n"
            "Exaggerated Interim Do of <exaggerated>\n"
            "Exaggerated Do of <exaggerated>\n"
            "Exaggerated Start of <exaggerated>\n"
            "Exaggerated Abort of <exaggerated>\n");
}

struct Abort_Row {
  const char* name;
  std::uint32_t after;  // milliseconds from the start
  int expected;         // the value left, or -1: where the sub-animator was
};

class Exaggerated_Abort : public Exaggerated_Stage, public ::testing::WithParamInterface<Abort_Row> {};

// From 0 to 100: the wind-up runs to 201 ms, the main move to 702 ms and the
// wiggles after it.
TEST_P(Exaggerated_Abort, LeavesTheValueOfThePieceOfTheMotionItCameIn) {
  // Wiggles and amounts are left at their defaults: four wiggles of 2 and a wind-up of 5. The
  // times in the rows depend on them.
  const Abort_Row& row = GetParam();
  Qv_Start_Animator(animator, 0, 100);
  Run_For(row.after);
  const Qv_Object sub = animator.Get_Slot_Object(SUB_ANIMATOR);
  // Read before the abort, because in the main move this is the value that has to be left in the
  // target.
  const int on_the_way = sub.Get(VALUE);
  // Makes sure that the abort really comes in the middle of a leg; a changed duration would
  // otherwise let the row pass for another reason.
  ASSERT_TRUE(Running(sub));
  Qv_Abort_Animator(animator);
  EXPECT_FALSE(Running(animator));
  EXPECT_FALSE(Running(sub));
  EXPECT_EQ(Qv_Timer_Count(), 0);
  EXPECT_EQ(static_cast<int>(animator.Get(INTERNAL_EXAGGERATOR_STATE)), -2);
  const int expected = row.expected >= 0 ? row.expected : on_the_way;
  EXPECT_EQ(static_cast<int>(animator.Get(VALUE)), expected);
  EXPECT_EQ(static_cast<int>(target.Get(LEFT)), expected);
  // Strictly between the two ends of the main move, -5 and 100, so the value was neither put back
  // nor sent on to the end.
  if (row.expected < 0) {
    EXPECT_GT(expected, -5);
    EXPECT_LT(expected, 100);
  }
}

INSTANTIATE_TEST_SUITE_P(Pieces, Exaggerated_Abort,
                         ::testing::Values(Abort_Row{"In_The_Wind_Up_Back_At_The_Start", 100, 0},
                                           Abort_Row{"In_The_Main_Move_Where_It_Was", 400, -1},
                                           Abort_Row{"In_The_Wiggles_At_The_End", 800, 100}),
                         quarvel_tests::Row_Name());

}  // namespace
}  // namespace effects_tests
