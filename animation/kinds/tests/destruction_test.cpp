// A stepping run behind an animation constraint, cut short by destroying
// the animated object, by another animation constraint in the slot, or by
// destroying the animator with its timer still in the list; the timer
// passes after it read nothing freed (the sanitizer build shows it) and
// write nothing through the dead constraint.
#include <functional>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"

#include "animation/animation_constraint.h"
#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/kinds/animator_kinds.h"
#include "animation/kinds/tests/kind_stage.h"
#include "graphics/loop/timers.h"
#include "interactors/animation/animation_command_support.h"
#include "interactors/core/interactor_slot_keys.h"

namespace kind_tests {
namespace {

using quarvel_tests::PrintTo;

// Declared ahead because the row's functions take the stage, while the stage takes its parameter
// type from the row.
class Cut_Short;

struct Cut_Row {
  const char* name;
  std::function<void(Cut_Short&)> cut;
  std::function<void(Cut_Short&)> check;
};

class Cut_Short : public Kind_Stage, public ::testing::WithParamInterface<Cut_Row> {
 public:
  int Held() const { return static_cast<int>(box.Get_Slot(number_1).Get_Value()); }

  // A second animator, made by one row only. Kind_Stage destroys just its own animator, so
  // TearDown has to destroy this one, and asks Valid first because the other rows leave it empty.
  Qv_Object other;
  using Kind_Stage::animator;
  using Kind_Stage::box;
  using Kind_Stage::number_1;
  using Kind_Stage::Run_For;

 protected:
  void TearDown() override {
    if (other.Valid()) other.Destroy();
    Kind_Stage::TearDown();
  }
};

TEST_P(Cut_Short, LeavesNothingWrittenThroughTheOldConstraint) {
  const Cut_Row& row = GetParam();
  Make_Animator(Qv_Stepping_Animator, static_cast<int>(number_1));
  box.Set(number_1, Qv_Get_Animation_Constraint(animator));
  box.Set(number_1, 1000);
  box.Get(number_1);
  // Ticks at 0, 26 and 51 ms show 0, 5 and 10, and the target of 1000 is far enough away that the
  // run is still on when it is cut. Left alone, the 300 ms after the cut would bring twelve more
  // steps and 70 in the slot, so a slot still holding 10 shows that none was written.
  Run_For(60);
  ASSERT_EQ(Held(), 10);
  row.cut(*this);
  Run_For(300);
  row.check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, Cut_Short,
    ::testing::Values(
        Cut_Row{"TheAnimatedObjectDestroyed", [](Cut_Short& stage) { stage.box.Destroy(); },
                [](Cut_Short& stage) {
                  // The animator outlives the box: it has to stop, forget its constraint and its
                  // object, and leave no timer in the list, which SetUp had emptied.
                  EXPECT_FALSE(static_cast<bool>(stage.animator.Get(INTERNAL_RUNNING)));
                  EXPECT_EQ(static_cast<void*>(stage.animator.Get(ANIM_CONSTRAINT)), nullptr);
                  EXPECT_FALSE(Qv_Animation_Read_Object(stage.animator, OPERATES_ON).Valid());
                  EXPECT_EQ(Qv_Timer_Count(), 0);
                }},
        Cut_Row{"AnotherAnimationConstraintInTheSlot",
                [](Cut_Short& stage) {
                  stage.other = Qv_Stepping_Animator.Create("other");
                  stage.box.Set(stage.number_1, Qv_Get_Animation_Constraint(stage.other));
                },
                [](Cut_Short& stage) {
                  EXPECT_FALSE(static_cast<bool>(stage.animator.Get(INTERNAL_RUNNING)));
                  EXPECT_EQ(static_cast<void*>(stage.animator.Get(ANIM_CONSTRAINT)), nullptr);
                  EXPECT_EQ(stage.Held(), 10);
                  EXPECT_EQ(Qv_Get_Slot_Animator(stage.box, stage.number_1), stage.other);
                  // The new animator drives the slot now: its run from 10 to 20 shows 10 at its
                  // start and takes the first step of 5 at 26 ms.
                  stage.box.Set(stage.number_1, 20);
                  stage.box.Get(stage.number_1);
                  stage.Run_For(26);
                  EXPECT_EQ(stage.Held(), 15);
                }},
        Cut_Row{"TheAnimatorDestroyedWithItsTimerLeft",
                [](Cut_Short& stage) { stage.animator.Destroy(); },
                [](Cut_Short& stage) {
                  EXPECT_EQ(stage.Held(), 10);
                  EXPECT_FALSE(Qv_Get_Slot_Animator(stage.box, stage.number_1).Valid());
                  // With no animator left in the slot, even a set that asks for animation stores
                  // 70 at once, with no clock movement in between.
                  stage.box.Set(stage.number_1, 70, Qv_SET_WITH_ANIMATION);
                  EXPECT_EQ(stage.Held(), 70);
                }}),
    quarvel_tests::Row_Name());

}  // namespace
}  // namespace kind_tests
