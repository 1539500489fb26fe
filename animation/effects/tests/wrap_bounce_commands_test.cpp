// The wrap and bounce commands as an animator's COMMAND part: runs that
// start again from their beginning or go back the way they came, with and
// without waypoints, and the waypoints an abort leaves.
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/row_names.h"

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/effects/tests/effects_stage.h"
#include "animation/effects/wrap_bounce_commands.h"
#include "graphics/core/graphics_slot_keys.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/support/item_registry.h"

namespace effects_tests {
namespace {

using quarvel_tests::PrintTo;
using ::testing::ElementsAreArray;

// One case of the restarting test: the command to use, the waypoints to set and the legs that must
// be seen.
struct Command_Row {
  const char* name;
  bool bounce;
  std::vector<int> waypoints;             // none: from 0 to 20
  std::vector<std::pair<int, int>> legs;  // the first legs begun, in order
};

Qv_Value_List List_Of(const std::vector<int>& numbers) {
  Qv_Value_List list;
  for (int number : numbers) list.Add(number, true, false);
  return list;
}

class Restarting_Command : public Effects_Stage, public ::testing::WithParamInterface<Command_Row> {
 protected:
  // The animator moves the box's LEFT, so the stage has to be set up before it. Its legs are
  // recorded from the first start on.
  void SetUp() override {
    Effects_Stage::SetUp();
    animator = Keep(Qv_Animator.Create("restarting"));
    animator.Set(OPERATES_ON, box).Set(SLOT_TO_ANIMATE, static_cast<int>(LEFT));
    Record_Legs(animator);
  }
  // Gives the animator an instance made from the prototype, not the prototype itself, so a run
  // cannot change what other animators are made from.
  void Use(const Qv_Object& prototype) { animator.Set_Part(COMMAND, prototype.Create()); }
  Qv_Object animator;
};

// Legs of 20 and 10 take 100 and 50 ms at the default velocity.
TEST_P(Restarting_Command, StartsTheRunAgainEachTimeItEnds) {
  const Command_Row& row = GetParam();
  Use(row.bounce ? Qv_Animation_Bounce_Command : Qv_Animation_Wrap_Command);
  if (!row.waypoints.empty()) animator.Set(VALUES, Qv_Value(List_Of(row.waypoints)));
  Qv_Start_Animator(animator, 0, 20);
  // Without waypoints three legs take 300 ms, so 350 ms reach them all. With waypoints the longest
  // row is the bounce, with 100 + 50 + 50 + 100 + 100 = 400 ms, which 500 ms cover.
  Run_For(row.waypoints.empty() ? 350 : 500);
  // This has to stop the test on failure: the copy below takes as many legs as the row expects and
  // would run past the end of a shorter list. Legs begun beyond those are ignored.
  ASSERT_GE(legs.size(), row.legs.size());
  std::vector<Leg> expected;
  for (const auto& [from, to] : row.legs) expected.push_back({Printed(from), Printed(to), 0});
  EXPECT_THAT(std::vector<Leg>(legs.begin(), legs.begin() + static_cast<long>(expected.size())),
              ElementsAreArray(expected));
  EXPECT_TRUE(Running(animator));
}

// At the last waypoint, 10, a wrap jumps to 0 and begins again with 0 to 20, while a bounce turns
// and goes 10 to 20 and 20 to 0 before its next way out.
INSTANTIATE_TEST_SUITE_P(
    Commands, Restarting_Command,
    ::testing::Values(
        Command_Row{"Wrap", false, {}, {{0, 20}, {0, 20}, {0, 20}}},
        Command_Row{"Bounce", true, {}, {{0, 20}, {20, 0}, {0, 20}}},
        Command_Row{"Wrap_Through_Waypoints", false, {0, 20, 10}, {{0, 20}, {20, 10}, {0, 20}, {20, 10}}},
        Command_Row{"Bounce_Through_Waypoints", true, {0, 20, 10}, {{0, 20}, {20, 10}, {10, 20}, {20, 0}, {0, 20}}}),
    quarvel_tests::Row_Name());

using Restarting_Commands = Restarting_Command;

TEST_F(Restarting_Commands, AnAbortEmptiesTheWaypointsAndEndsTheRun) {
  for (const Qv_Object& prototype : {Qv_Animation_Wrap_Command, Qv_Animation_Bounce_Command}) {
    Use(prototype);
    animator.Set(VALUES, Qv_Value(List_Of({0, 20, 10})));
    // Both prototypes are tried on the same animator, so the phase is put back to the first
    // waypoint before each run.
    animator.Set(CURRENT_PHASE, 0);
    Qv_Start_Animator(animator, 0, 20);
    // 60 ms is inside the first leg of 100 ms, so the abort comes in mid-movement with waypoints
    // still ahead.
    Run_For(60);
    Qv_Abort_Animator(animator);
    EXPECT_FALSE(Qv_Value_List::Is_List(animator.Get(VALUES))) << prototype;
    // Waiting another 200 ms shows that the command does not start the run again after the abort.
    Run_For(200);
    EXPECT_FALSE(Running(animator)) << prototype;
  }
}

TEST(Restarting_Command_Names, EachPrototypeIsFoundUnderItsOwnName) {
  EXPECT_STREQ(Qv_Animation_Wrap_Command.Get_Name(), "Qv_Animation_Wrap_Command");
  EXPECT_STREQ(Qv_Animation_Bounce_Command.Get_Name(), "Qv_Animation_Bounce_Command");
  EXPECT_NE(Qv_Find_Named_Item("Qv_Animation_Wrap_Command"), nullptr);
  // Finding something under each name is not enough: the two names must lead to different items.
  EXPECT_NE(Qv_Find_Named_Item("Qv_Animation_Wrap_Command"), Qv_Find_Named_Item("Qv_Animation_Bounce_Command"));
}

}  // namespace
}  // namespace effects_tests
