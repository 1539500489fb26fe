// The visibility animator on a fade group's VISIBLE: the slots it moves for
// each combination of its settings, the clamp to the screen, the run's
// length, turning round and finishing at once, and queued targets.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/row_names.h"

#include "animation/animation_constraint.h"
#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/effects/tests/effects_stage.h"
#include "animation/effects/visible_animator.h"
#include "animation/tests/traced_output.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/groups/fade_group.h"
#include "graphics/loop/timers.h"
#include "graphics/shapes/standard_shapes.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"

namespace effects_tests {
namespace {

using quarvel_tests::PrintTo;
using ::testing::ElementsAre;

// A fade group at (20, 30), 40 by 50, holding the stage's rectangle, whose
// VISIBLE a visibility animator moves.
class Visible_Stage : public Effects_Stage {
 protected:
  // The base SetUp goes first, since the box and window used here belong to the stage. The box
  // leaves its old owner before the group takes it in, and the legs are recorded from before the
  // first run, so none is missed.
  void SetUp() override {
    Effects_Stage::SetUp();
    group = Keep(Qv_Fade_Group.Create("faded"));
    group.Set(LEFT, 20).Set(TOP, 30).Set(WIDTH, 40).Set(HEIGHT, 50).Set(VALUE, 0);
    box.Detach_From_Owner();
    box.Set(LEFT, 0).Set(TOP, 0);
    group.Add_Part(box);
    window.Add_Part(group);
    animator = Keep(Qv_Visible_Animator.Create("appearing"));
    group.Set(VISIBLE, Qv_Get_Animation_Constraint(animator));
    Record_Sub_Legs(animator);
  }
  void Set_Visible(bool visible) {
    group.Set(VISIBLE, visible);
    group.Get(VISIBLE);  // runs the demon queue, which starts the animator
  }
  // Puts the five slots the animator may move into one string, such as "20,30 40x50 fade 0", so
  // that a single comparison shows whether one of them was left displaced.
  std::string Place() const {
    return Printed(group.Get(LEFT)) + "," + Printed(group.Get(TOP)) + " " + Printed(group.Get(WIDTH)) + "x" +
           Printed(group.Get(HEIGHT)) + " fade " + Printed(group.Get(VALUE));
  }
  bool Visible() const { return static_cast<bool>(group.Get(VISIBLE)); }
  Qv_Object group, animator;
};

// One row of the settings test: each flag says whether the matching slot of the animator is given
// a value, and the name becomes part of the test's name.
struct Settings {
  std::string name;
  bool left, top, width, height, fading;
};

// The list gets data of its own so that it is still a list with no values in it, which the row
// without settings compares against.
Qv_Value_List List_Of(const std::vector<Qv_Value>& values) {
  Qv_Value_List list(Qv_Value(new Qv_Value_List_Data()));
  for (const Qv_Value& value : values) list.Add(value, true, false);
  return list;
}

class Visible_Settings : public Visible_Stage, public ::testing::WithParamInterface<Settings> {};

// LEFT -500 and TOP -100000 are kept to just off the screen's left and top
// edges: minus the width and height the object has when invisible.
TEST_P(Visible_Settings, MoveTheSetSlotsBetweenTheTwoPlacesForTheSubAnimatorsDuration) {
  // The expected lists are built in the order width, height, left, top, fade, because the animator
  // adds its slots in that order and the printed lists are compared whole.
  const Settings& row = GetParam();
  std::vector<Qv_Value> keys, visible, invisible;
  // These hold the size the object has when invisible, which sets how far left and up it may go.
  // With no width setting LEFT ends at -40; with WIDTH set to 0 it ends at 0.
  int width = 40, height = 50;
  if (row.width) {
    animator.Set(WIDTH, 0);
    keys.push_back(static_cast<int>(WIDTH)), visible.push_back(40), invisible.push_back(0);
    width = 0;
  }
  if (row.height) {
    animator.Set(HEIGHT, 0);
    keys.push_back(static_cast<int>(HEIGHT)), visible.push_back(50), invisible.push_back(0);
    height = 0;
  }
  if (row.left) {
    animator.Set(LEFT, -500);
    keys.push_back(static_cast<int>(LEFT)), visible.push_back(20), invisible.push_back(-width);
  }
  if (row.top) {
    animator.Set(TOP, -100000);
    keys.push_back(static_cast<int>(TOP)), visible.push_back(30), invisible.push_back(-height);
  }
  // Fading moves the group's VALUE from 0 when visible to 100 when invisible, whatever the other
  // settings are.
  if (row.fading) {
    animator.Set(USE_FADING, true);
    keys.push_back(static_cast<int>(VALUE)), visible.push_back(0), invisible.push_back(100);
  }
  Set_Visible(false);
  const Qv_Object sub = animator.Get_Slot_Object(SUB_ANIMATOR);
  EXPECT_EQ(Printed(sub.Get(SLOT_TO_ANIMATE)), Printed(List_Of(keys)));
  EXPECT_EQ(Printed(animator.Get(VISIBLE_LOCATION)), Printed(List_Of(visible)));
  EXPECT_EQ(Printed(animator.Get(INVISIBLE_LOCATION)), Printed(List_Of(invisible)));
  // VISIBLE was just set to false, yet it reads true: the object has to stay visible while it
  // moves and turns invisible only at the end.
  EXPECT_TRUE(Visible());
  // The sub animator's duration is 500 ms, and the end is noticed at a timer tick, so the run may
  // last a little longer but not less.
  const std::uint32_t taken = Run_Until_Stopped(animator);
  EXPECT_GE(taken, 500u);
  EXPECT_LE(taken, 526u);
  EXPECT_FALSE(Visible());
  // Once invisible, the object has its old place, size and fade value again, ready to be measured
  // by the next run.
  EXPECT_EQ(Place(), "20,30 40x50 fade 0");
  EXPECT_EQ(Qv_Timer_Count(), 0);
}

// Counts through the 32 settings of five flags, one bit for each. The value 5 has bits 1 and 4
// set, so it gives left and width and the name "Left_Width".
std::vector<Settings> Every_Combination() {
  std::vector<Settings> rows;
  for (int bits = 0; bits < 32; ++bits) {
    Settings row{"", (bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0};
    for (const auto& [set, part] : {std::pair{row.left, "Left"}, std::pair{row.top, "Top"},
                                    std::pair{row.width, "Width"}, std::pair{row.height, "Height"},
                                    std::pair{row.fading, "Fading"}}) {
      if (set) row.name += std::string(row.name.empty() ? "" : "_") + part;
    }
    // The row with no flag set needs a name too, as GoogleTest does not accept an empty one.
    if (row.name.empty()) row.name = "Nothing";
    rows.push_back(row);
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Combinations, Visible_Settings, ::testing::ValuesIn(Every_Combination()),
                         quarvel_tests::Row_Name());

using Visible_Run = Visible_Stage;

// A LEFT far beyond the right edge is cut to the screen's width, where the object is just out of
// sight. The way back starts from that place, with VISIBLE already true during the movement.
TEST_F(Visible_Run, SlidesOffWhileVisibleAndIsBackInItsPlaceInvisible) {
  animator.Set(LEFT, 1000000);
  Set_Visible(false);
  const int screen_width = Qv_Screen.Get(WIDTH);
  EXPECT_EQ(Printed(animator.Get(INVISIBLE_LOCATION)), Printed(List_Of({screen_width})));
  Run_For(251);
  EXPECT_TRUE(Visible());
  // 251 ms of 500: the tick at 251 ms is the last one so far.
  EXPECT_EQ(static_cast<int>(group.Get(LEFT)), 20 + (screen_width - 20) * 251 / 500);
  Run_Until_Stopped(animator);
  EXPECT_FALSE(Visible());
  EXPECT_EQ(static_cast<int>(group.Get(LEFT)), 20);
  Set_Visible(true);
  EXPECT_EQ(static_cast<int>(group.Get(LEFT)), screen_width);
  EXPECT_TRUE(Visible());
  Run_Until_Stopped(animator);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(static_cast<int>(group.Get(LEFT)), 20);
}

// After 251 of 500 ms the fade is 100 * 251 / 500, cut to 50. The end puts VALUE back to 0, so the
// group is not left faded.
TEST_F(Visible_Run, FadesThroughTheFadeGroupsValue) {
  animator.Set(USE_FADING, true);
  Set_Visible(false);
  Run_For(251);
  EXPECT_EQ(static_cast<int>(group.Get(VALUE)), 50);
  Run_Until_Stopped(animator);
  EXPECT_EQ(static_cast<int>(group.Get(VALUE)), 0);
  EXPECT_FALSE(Visible());
}

// The way out is 60 long, from 20 to -40, so after 251 ms LEFT is 20 - 30 = -10. The way back runs
// from -10 to 20 and is at 5 after another 251 ms: the shorter way still takes the full 500 ms.
TEST_F(Visible_Run, SettingVisibleBackTurnsTheMovementRoundFromWhereItIs) {
  animator.Set(LEFT, -500);
  Set_Visible(false);
  Run_For(251);
  const int turned_at = group.Get(LEFT);
  EXPECT_EQ(turned_at, 20 - 60 / 2);
  Set_Visible(true);
  EXPECT_TRUE(Running(animator));
  // VALUE_2 holds the new target and VALUE_1 the one given up, so a further change would be
  // compared with the right value.
  EXPECT_TRUE(static_cast<bool>(animator.Get(VALUE_2)));
  EXPECT_FALSE(static_cast<bool>(animator.Get(VALUE_1)));
  Run_For(251);
  EXPECT_EQ(static_cast<int>(group.Get(LEFT)), turned_at + (20 - turned_at) / 2);
  EXPECT_TRUE(Visible());
  Run_Until_Stopped(animator);
  EXPECT_THAT(legs, ElementsAre(Leg{"LIST(1) [20]", "LIST(1) [-40]", 500},
                                Leg{"LIST(1) [" + std::to_string(turned_at) + "]", "LIST(1) [20]", 500}));
  EXPECT_EQ(static_cast<int>(group.Get(LEFT)), 20);
  EXPECT_TRUE(Visible());
}

// Asking again for the target already under way is taken as a wish to be done: the run is aborted
// after 100 ms, but ends in the same state as a full one.
TEST_F(Visible_Run, SettingTheValueItIsGoingToFinishesAtOnce) {
  animator.Set(LEFT, -500);
  Set_Visible(false);
  Run_For(100);
  Set_Visible(false);
  EXPECT_FALSE(Running(animator));
  EXPECT_EQ(Qv_Timer_Count(), 0);
  EXPECT_FALSE(Visible());
  EXPECT_EQ(static_cast<int>(group.Get(LEFT)), 20);
}

TEST_F(Visible_Run, AnUninterruptibleAnimatorQueuesNewTargetsAndGoesOn) {
  animator.Set(LEFT, -500);
  animator.Set(INTERRUPTIBLE, false);
  Set_Visible(false);
  Run_For(100);
  Set_Visible(true);
  // The list holds the value the run started from, the target of the leg under way and the queued
  // target, in that order.
  EXPECT_EQ(Printed(animator.Get(VALUES)), Printed(List_Of({true, false, true})));
  Run_For(151);
  // 100 and 151 ms make 251 of the first leg, so LEFT is at -10 as if nothing had been set. The
  // queued leg has not begun.
  EXPECT_EQ(static_cast<int>(group.Get(LEFT)), 20 - 60 / 2);
  EXPECT_THAT(legs, ElementsAre(Leg{"LIST(1) [20]", "LIST(1) [-40]", 500}));
}

// Two targets are queued behind the first leg, which makes three legs in one run. Between legs the
// object is put back in its visible place before it is measured, or the second leg would take -40
// for that place.
TEST_F(Visible_Run, EachQueuedTargetRunsAsAFurtherLegAndTheLastIsTheFinalVisibility) {
  animator.Set(LEFT, -500);
  animator.Set(INTERRUPTIBLE, false);
  Set_Visible(false);
  Run_For(100);
  Set_Visible(true);
  Set_Visible(false);
  Run_Until_Stopped(animator);
  // Every leg starts from the place the object has when visible, so the
  // queued legs go back in from the left and out again.
  EXPECT_THAT(legs, ElementsAre(Leg{"LIST(1) [20]", "LIST(1) [-40]", 500}, Leg{"LIST(1) [-40]", "LIST(1) [20]", 500},
                                Leg{"LIST(1) [20]", "LIST(1) [-40]", 500}));
  EXPECT_FALSE(Visible());
  EXPECT_EQ(static_cast<int>(group.Get(LEFT)), 20);
  // A later uninterruptible run queues behind its own leg only.
  Set_Visible(true);
  Run_For(100);
  Set_Visible(false);
  // The list starts afresh with the value before this run; the targets of the earlier run are gone
  // from it.
  EXPECT_EQ(Printed(animator.Get(VALUES)), Printed(List_Of({false, true, false})));
  Run_Until_Stopped(animator);
  EXPECT_FALSE(Visible());
}

// The output is attached before the run so that its start is caught. The turn writes no second
// "Animating" line, since it reuses the stored places and does not go through the start method
// again.
TEST_F(Visible_Run, TracesItsStartTheMovementATurnAndItsStop) {
  animator.Set(LEFT, -500);
  animator_tests::Traced_Output output(animator);
  Set_Visible(false);
  Run_For(100);
  Set_Visible(true);
  Run_Until_Stopped(animator);
  EXPECT_EQ(output.Text(), "Visible Start of <appearing>\n"
                           "  Animating invisible from LIST(1) [20] to LIST(1) [-40]\n"
                           "Visible Interrupt of <appearing>\n"
                           "Visible Interrupt changing direction, now animating to " +
                               Printed(true) +
                               "\n"
                               "Visible Stop of <appearing>\n");
}

}  // namespace
}  // namespace effects_tests
