// The animation constraint in a rectangle's LEFT: what each batch of sets
// does to the slot and to the animator, idle or running, for the animator's
// ACTIVE and each set flag; replacement, destruction and several slots.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/row_names.h"

#include "animation/animation_constraint.h"
#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/tests/animator_stage.h"
#include "interactors/animation/animation_command_support.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/lists/value_list.h"

namespace animator_tests {
namespace {

using quarvel_tests::PrintTo;
using ::testing::ElementsAre;

// The targets handed to the interrupt method, in order. It outlives a single test, so SetUp
// empties it.
std::vector<int> redirects;

// Notes the target and then passes the call on to the normal interrupt method, so a redirected run
// behaves as it would without the recording.
void recording_interrupt(Qv_Object animator, Qv_Value target) {
  redirects.push_back(static_cast<int>(target));
  Qv_Animator_Interrupt(animator, target);
}
Qv_Registered_Method<Qv_Anim_Update_Method_Type> recording_interrupt_wrapper(recording_interrupt,
                                                                             "constraint_test_interrupt");

// Starts each test with the animator's constraint already in the box's LEFT. A set stores its
// value and leaves the decision to the queue; a Get runs the queue, so tests choose with a Get
// where one batch ends and the next begins.
class Animation_Constraint_Stage : public Animator_Stage {
 protected:
  // The base SetUp comes first because the lines below use its animator and box.
  void SetUp() override {
    Animator_Stage::SetUp();
    redirects.clear();
    animator.Set(INTERRUPT_METHOD, &recording_interrupt_wrapper);
    box.Set(LEFT, Qv_Get_Animation_Constraint(animator));
  }
  // Reads the slot's record, which runs no demon.
  int Stored_Left() const { return static_cast<int>(box.Get_Slot(LEFT).Get_Value()); }
  // Looks through the log of command calls, so it tells of an abort since the log was last
  // cleared.
  bool Aborted() const { return std::count(calls.begin(), calls.end(), "mover_command abort for mover") > 0; }
  // A run from 0 towards 100, 100 ms in (LEFT 20).
  void Start_Running() {
    // The set alone starts nothing; the Get on the next line runs the queue, and that starts the
    // leg.
    box.Set(LEFT, 100);
    box.Get(LEFT);
    // The leg of length 100 lasts 500 ms and ticks at 26, 51, 76 and 101 ms. The tick at 101 ms
    // shows 20.2, truncated to 20, so a wait of exactly 100 ms would still leave 15.
    Run_For(101);
    ASSERT_TRUE(Running());
    ASSERT_EQ(Left(), 20);
    // Forgets the leg that was just started, so that what a test finds in the logs comes from its
    // own sets. A failed assertion above leaves this helper but not the test that called it.
    legs.clear();
    calls.clear();
  }
};

constexpr int Plain = 0;
constexpr int Without = Qv_SET_WITHOUT_ANIMATION;
constexpr int With = Qv_SET_WITH_ANIMATION;
constexpr int Bypass = Qv_SET_BYPASSES_ANIMATION;
// Stands in the flags field of the second set and is compared before use, so it never reaches Set
// as flags.
constexpr int No_Set = -1;
// Shares its number with No_Set but stands in another field, held_after_queue, where no row
// expects a real LEFT of -1.
constexpr int Half_Way = -1;  // the value the run had reached

// What a batch did to the animator. A redirect counts as Redirected alone, although it also aborts
// the old leg and starts a new one.
enum class Outcome { Nothing, Started, Redirected, Aborted, Aborted_Then_Started };

// One batch of one or two sets with its expected effect. The leg ends are compared just for the
// two outcomes that include a start; the other rows fill them with 0.
struct Batch_Row {
  const char* name;
  bool running;
  bool active;
  int first_flags, first_value;
  int second_flags, second_value;  // second_flags No_Set: one set only
  // For a started run this is the value the leg starts from, not the value that was set, since the
  // slot is put back before the first step.
  int held_after_queue;            // what LEFT holds once the queue ran
  Outcome outcome;
  int leg_from, leg_to;  // of a start
  int held_at_end;       // once the animator stopped
};

class Animation_Constraint_Batch : public Animation_Constraint_Stage,
                                   public ::testing::WithParamInterface<Batch_Row> {};

// Makes the sets without a Get between them, so that they form one batch, then lets the queue run
// once and works out from the logs what the animator did.
TEST_P(Animation_Constraint_Batch, SlotAndAnimatorAfterTheQueueRuns) {
  const Batch_Row& row = GetParam();
  if (row.running) Start_Running();
  // Set after the run has begun: the plain set in Start_Running needs an active animator, and the
  // rows with a running but inactive animator would otherwise have no run to test.
  animator.Set(ACTIVE, row.active);
  box.Set(LEFT, row.first_value, row.first_flags);
  if (row.second_flags != No_Set) box.Set(LEFT, row.second_value, row.second_flags);
  const int last_value = row.second_flags != No_Set ? row.second_value : row.first_value;
  // Must come before the first Left(), whose Get runs the queue and may put the slot back to an
  // earlier value.
  EXPECT_EQ(Stored_Left(), last_value) << "the set stores its value at once";

  const int held = Left();  // runs the queue
  if (row.held_after_queue == Half_Way) {
    // A redirected run goes on from the value it had reached, so the slot must agree with the
    // animator's VALUE and lie strictly between the ends of the first run.
    EXPECT_EQ(held, static_cast<int>(animator.Get(VALUE)));
    EXPECT_GT(held, 0);
    EXPECT_LT(held, 100);
  } else {
    EXPECT_EQ(held, row.held_after_queue);
  }
  const bool started = !legs.empty();
  Outcome outcome = Outcome::Nothing;
  // Asked first, because redirecting an interruptible animator also logs an abort and a new leg;
  // tested later, it would be taken for Aborted_Then_Started. The queue hands over just the last
  // value of the batch.
  if (!redirects.empty()) {
    outcome = Outcome::Redirected;
    EXPECT_THAT(redirects, ElementsAre(last_value));
  } else if (Aborted()) {
    outcome = started ? Outcome::Aborted_Then_Started : Outcome::Aborted;
  } else if (started) {
    outcome = Outcome::Started;
  }
  EXPECT_EQ(outcome, row.outcome);
  if (row.outcome == Outcome::Started || row.outcome == Outcome::Aborted_Then_Started) {
    ASSERT_EQ(legs.size(), 1u);
    EXPECT_EQ(legs[0].from, row.leg_from);
    EXPECT_EQ(legs[0].to, row.leg_to);
  }
  // An idle animator has nothing to run here. For the others this shows where the slot settles,
  // such as 100 for a bypassed set whose run goes on.
  Run_To_End();
  EXPECT_EQ(Left(), row.held_at_end);
}

// In the rows, With wins over Without and Without wins over Bypass; a plain set follows ACTIVE. In
// a batch of two the last set decides, but the first still matters: 50 without animation then a
// plain 70 gives a leg from 50 to 70, while a bypassing 50 then a plain 70 gives a leg from 0 to
// 70. During a run, Without aborts and keeps 50, whereas Bypass shows 50 until the run, which was
// not told, writes over it and ends at 100.
INSTANTIATE_TEST_SUITE_P(
    Batches, Animation_Constraint_Batch,
    ::testing::Values(
        Batch_Row{"Idle_Active_Plain", false, true, Plain, 50, No_Set, 0, 0, Outcome::Started, 0, 50, 50},
        Batch_Row{"Idle_Active_Without", false, true, Without, 50, No_Set, 0, 50, Outcome::Nothing, 0, 0, 50},
        Batch_Row{"Idle_Inactive_Plain", false, false, Plain, 50, No_Set, 0, 50, Outcome::Nothing, 0, 0, 50},
        Batch_Row{"Idle_Inactive_With", false, false, With, 50, No_Set, 0, 0, Outcome::Started, 0, 50, 50},
        Batch_Row{"Idle_Active_Bypass", false, true, Bypass, 50, No_Set, 0, 50, Outcome::Nothing, 0, 0, 50},
        Batch_Row{"Idle_Active_WithBeatsWithout", false, true, With | Without, 50, No_Set, 0, 0,
                  Outcome::Started, 0, 50, 50},
        Batch_Row{"Idle_Inactive_WithBeatsWithout", false, false, With | Without, 50, No_Set, 0, 0,
                  Outcome::Started, 0, 50, 50},
        Batch_Row{"Idle_Active_WithoutBeatsBypass", false, true, Without | Bypass, 50, No_Set, 0, 50,
                  Outcome::Nothing, 0, 0, 50},
        Batch_Row{"Idle_Active_WithBeatsBypass", false, true, With | Bypass, 50, No_Set, 0, 0,
                  Outcome::Started, 0, 50, 50},
        Batch_Row{"Idle_Active_SameValue", false, true, Plain, 0, No_Set, 0, 0, Outcome::Nothing, 0, 0, 0},
        Batch_Row{"Idle_Active_TwoPlainSetsAnimateOnce", false, true, Plain, 50, Plain, 70, 0,
                  Outcome::Started, 0, 70, 70},
        Batch_Row{"Idle_Active_PlainThenWithout", false, true, Plain, 50, Without, 70, 70, Outcome::Nothing,
                  0, 0, 70},
        Batch_Row{"Idle_Active_WithoutThenPlain", false, true, Without, 50, Plain, 70, 50, Outcome::Started,
                  50, 70, 70},
        Batch_Row{"Idle_Active_BypassThenPlain", false, true, Bypass, 50, Plain, 70, 0, Outcome::Started, 0,
                  70, 70},
        Batch_Row{"Running_Active_Plain", true, true, Plain, 50, No_Set, 0, Half_Way, Outcome::Redirected, 0,
                  0, 50},
        Batch_Row{"Running_Inactive_With", true, false, With, 50, No_Set, 0, Half_Way, Outcome::Redirected,
                  0, 0, 50},
        Batch_Row{"Running_Active_Without", true, true, Without, 50, No_Set, 0, 50, Outcome::Aborted, 0, 0,
                  50},
        Batch_Row{"Running_Inactive_Plain", true, false, Plain, 50, No_Set, 0, 50, Outcome::Aborted, 0, 0,
                  50},
        Batch_Row{"Running_Active_Bypass", true, true, Bypass, 50, No_Set, 0, 50, Outcome::Nothing, 0, 0,
                  100},
        Batch_Row{"Running_Active_TwoPlainSets", true, true, Plain, 50, Plain, 70, Half_Way,
                  Outcome::Redirected, 0, 0, 70},
        Batch_Row{"Running_Active_PlainThenWithout", true, true, Plain, 50, Without, 70, 70, Outcome::Aborted,
                  0, 0, 70},
        Batch_Row{"Running_Active_WithoutThenPlain", true, true, Without, 50, Plain, 70, 50,
                  Outcome::Aborted_Then_Started, 50, 70, 70}),
    quarvel_tests::Row_Name{});

using Animation_Constraint_Test = Animation_Constraint_Stage;

// Each Left() runs the queue, so the first set starts a leg and the second finds it running. The
// clock does not move in between, which is why LEFT reads 0 both times. Without the Get in the
// middle the two sets would make a single leg to 70.
TEST_F(Animation_Constraint_Test, AGetBetweenTwoSetsMakesTwoBatches) {
  box.Set(LEFT, 50);
  EXPECT_EQ(Left(), 0);
  box.Set(LEFT, 70);
  EXPECT_EQ(Left(), 0);
  // The second batch redirects the run: it starts again from where it is.
  ASSERT_EQ(legs.size(), 2u);
  EXPECT_EQ(legs[0].to, 50);
  EXPECT_EQ(legs[1].to, 70);
  EXPECT_THAT(redirects, ElementsAre(70));
  Run_To_End();
  EXPECT_EQ(Left(), 70);
}

// With no value there is nowhere to start from, so 40 is stored at once. It then serves as the
// start for the change to 60, which is animated and still reads 40 before the first tick.
TEST_F(Animation_Constraint_Test, ASlotWithoutAValueAtAttachTakesItsFirstChangeAtOnce) {
  const Qv_Slot_Key key = Qv_Register_Slot_Name("CONSTRAINT_TEST_EMPTY");
  Qv_Object holder = Qv_Root_Object.Create("holder");
  holder.Add(key, Qv_No_Value);
  Qv_Object other = Qv_Animator.Create("other_mover");
  holder.Set(key, Qv_Get_Animation_Constraint(other));
  holder.Set(key, 40);
  EXPECT_EQ(static_cast<int>(holder.Get(key)), 40);
  EXPECT_FALSE(static_cast<bool>(other.Get(INTERNAL_RUNNING)));
  holder.Set(key, 60);
  EXPECT_EQ(static_cast<int>(holder.Get(key)), 40);
  EXPECT_TRUE(static_cast<bool>(other.Get(INTERNAL_RUNNING)));
  // The run to 60 has not ended, so its timer is removed before the objects it works on are
  // destroyed.
  Qv_Clear_Timers();
  holder.Destroy();
  other.Destroy();
}

// Depends on TOP, so it is an ordinary formula that could fill LEFT if the slot accepted it.
int Plus_One(const Qv_Object& self) { return static_cast<int>(self.Get(TOP)) + 1; }
Qv_Formula left_formula(Plus_One, "constraint_test_plus_one");

TEST_F(Animation_Constraint_Test, OnlyAnotherAnimationConstraintReplacesIt) {
  box.Set(LEFT, 5);
  // The formula is refused as a replacement: the slot still names the same animator afterwards.
  box.Set(LEFT, left_formula.Make_Constraint());
  EXPECT_EQ(Qv_Get_Slot_Animator(box, LEFT), animator);
  EXPECT_EQ(Qv_Get_Constraint_Animator(Qv_Get_Animation_Constraint(animator)), animator);
  Qv_Object second = Qv_Animator.Create("second_mover");
  box.Set(LEFT, Qv_Get_Animation_Constraint(second));
  EXPECT_EQ(Qv_Get_Slot_Animator(box, LEFT), second);
  // Reads the slot itself, since Qv_Get_Animation_Constraint would give the animator a constraint
  // again. Losing its last slot has cut the animator off from both constraint and object.
  EXPECT_EQ(static_cast<void*>(animator.Get(ANIM_CONSTRAINT)), nullptr);
  EXPECT_EQ(Qv_Animation_Read_Object(animator, OPERATES_ON), Qv_Object());
  EXPECT_EQ(Qv_Get_Constraint_Animator(nullptr), Qv_Object());
  box.Destroy();
  second.Destroy();
}

// An instance inherits slot values from its prototype, and an inherited constraint would make both
// animators drive the same object. Asking twice for the same animator gives the same constraint,
// while asking for the instance gives a different one.
TEST_F(Animation_Constraint_Test, AnAnimatorGetsItsOwnConstraintNeverItsPrototypes) {
  Qv_Constraint* constraint = Qv_Get_Animation_Constraint(animator);
  EXPECT_EQ(Qv_Get_Animation_Constraint(animator), constraint);
  Qv_Object instance = animator.Create("mover_instance");
  Qv_Constraint* own = Qv_Get_Animation_Constraint(instance);
  EXPECT_NE(own, constraint);
  EXPECT_EQ(Qv_Get_Constraint_Animator(own), instance);
  EXPECT_EQ(Qv_Get_Animation_Constraint(animator), constraint);
  Qv_Object other_box = Qv_Rectangle.Create("other_box");
  other_box.Set(LEFT, own);
  other_box.Set(LEFT, 30);
  other_box.Get(LEFT);
  // Attaching and using the instance's constraint must leave the prototype's animator on its own
  // box.
  EXPECT_EQ(Qv_Animation_Read_Object(instance, OPERATES_ON), other_box);
  EXPECT_EQ(Qv_Animation_Read_Object(animator, OPERATES_ON), box);
  Qv_Clear_Timers();
  other_box.Destroy();
  instance.Destroy();
}

TEST_F(Animation_Constraint_Test, DestroyingTheAnimatedObjectWhileRunningLetsTheAnimatorGo) {
  Start_Running();
  box.Destroy();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Aborted());
  EXPECT_EQ(static_cast<void*>(animator.Get(ANIM_CONSTRAINT)), nullptr);
  EXPECT_EQ(Qv_Animation_Read_Object(animator, OPERATES_ON), Qv_Object());
  EXPECT_EQ(Qv_Timer_Count(), 0);
  // Lets time pass after the box is gone: a timer left behind would tick on a destroyed object
  // here.
  Run_For(100);
  // A fresh constraint afterwards.
  box = Qv_Rectangle.Create("next_box");
  window.Add_Part(box);
  // The animator is usable again after losing its object; this call gives it a constraint to
  // replace the one that went with the old box.
  box.Set(LEFT, Qv_Get_Animation_Constraint(animator));
  box.Set(LEFT, 10);
  EXPECT_EQ(Left(), 0);
  Run_To_End();
  EXPECT_EQ(Left(), 10);
}

TEST_F(Animation_Constraint_Test, ReplacedWhileRunningTheOldConstraintAbortsItsRun) {
  Start_Running();
  Qv_Object second = Qv_Animator.Create("second_mover");
  // Replacing the constraint aborts the first animator's run at once, without a Get, and leaves
  // LEFT at 20.
  box.Set(LEFT, Qv_Get_Animation_Constraint(second));
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Aborted());
  EXPECT_EQ(static_cast<void*>(animator.Get(ANIM_CONSTRAINT)), nullptr);
  EXPECT_EQ(Qv_Timer_Count(), 0);
  box.Set(LEFT, 60);
  EXPECT_EQ(Left(), 20);
  EXPECT_TRUE(static_cast<bool>(second.Get(INTERNAL_RUNNING)));
  // From 20 to 60 is a length of 40, which takes 200 ms at the default velocity of 200, so 400 ms
  // is enough for the end.
  Run_For(400);
  EXPECT_FALSE(static_cast<bool>(second.Get(INTERNAL_RUNNING)));
  EXPECT_EQ(Left(), 60);
  box.Destroy();
  second.Destroy();
}

// The constraint stays in LEFT without an animator. Values are then stored unchanged, even with
// the flag that asks for animation.
TEST_F(Animation_Constraint_Test, AfterItsAnimatorIsDestroyedEveryChangeGoesThrough) {
  Start_Running();
  Qv_Clear_Timers();
  animator.Destroy();
  box.Set(LEFT, 55);
  EXPECT_EQ(Left(), 55);
  box.Set(LEFT, 65, With);
  EXPECT_EQ(Left(), 65);
  box.Destroy();
}

TEST_F(Animation_Constraint_Test, OneConstraintMovesSeveralSlotsAsLists) {
  // The same constraint in a second slot adds that slot's key to SLOT_TO_ANIMATE, in the order of
  // attachment.
  box.Set(TOP, Qv_Get_Animation_Constraint(animator));
  Qv_Value_List keys(animator.Get(SLOT_TO_ANIMATE));
  ASSERT_EQ(keys.Length(), 2);
  EXPECT_EQ(static_cast<int>(keys.Get_Nth(0)), static_cast<int>(LEFT));
  EXPECT_EQ(static_cast<int>(keys.Get_Nth(1)), static_cast<int>(TOP));
  // Both sets fall into one batch and make one leg. LEFT goes from 0 to 40 and TOP from 10 to 40,
  // so the length is the root of 1600 + 900, or 50, and the two slots arrive together after 250
  // ms.
  box.Set(LEFT, 40);
  box.Set(TOP, 40);
  EXPECT_EQ(Left(), 0);
  EXPECT_EQ(static_cast<int>(box.Get(TOP)), 10);
  ASSERT_EQ(legs.size(), 1u);  // the ends are lists
  Run_To_End();
  EXPECT_EQ(Left(), 40);
  EXPECT_EQ(static_cast<int>(box.Get(TOP)), 40);
  // Without animation while running: both take the values set.
  box.Set(LEFT, 100);
  box.Set(TOP, 80);
  box.Get(LEFT);
  // The changes of 60 and 40 give a length of about 72, or some 360 ms, so the run is still under
  // way after 60 ms.
  Run_For(60);
  ASSERT_TRUE(Running());
  // One slot set without animation ends the run for both. LEFT then jumps to 100, the value last
  // set for it, and does not stay where the run had brought it.
  box.Set(TOP, 15, Without);
  box.Get(LEFT);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Left(), 100);
  EXPECT_EQ(static_cast<int>(box.Get(TOP)), 15);
  // Leaving one slot, the constraint keeps the other.
  box.Remove_Slot(TOP);
  Qv_Value_List left_only(animator.Get(SLOT_TO_ANIMATE));
  ASSERT_EQ(left_only.Length(), 1);
  EXPECT_EQ(static_cast<int>(left_only.Get_Nth(0)), static_cast<int>(LEFT));
  box.Set(LEFT, 0);
  box.Get(LEFT);
  EXPECT_TRUE(Running());
  Run_To_End();
  EXPECT_EQ(Left(), 0);
}

TEST_F(Animation_Constraint_Test, AChangeOfASlotOutsideTheKeyListStopsTheProgram) {
  Qv_Constraint* constraint = Qv_Get_Animation_Constraint(animator);
  box.Set(TOP, constraint);
  // The dependency is added by hand, so the constraint hears of a change in WIDTH although its key
  // list holds LEFT and TOP. The block runs in a child process, which leaves the box of this
  // process as it was.
  EXPECT_DEATH(
      {
        box.Get_Slot(WIDTH).Add_Dependency(constraint);
        box.Set(WIDTH, 20);
      },
      "\\*\\* Animator <mover> \\(.*\\) received change notification for unknown slot .*WIDTH.*\\.");
}

// Sharing one animator between objects would let a change in one move the others, so a made object
// gets an animator that operates on it alone.
TEST_F(Animation_Constraint_Test, AnInstanceAndACopyOfTheObjectGetTheirOwnAnimators) {
  Qv_Object instance = box.Create("box_instance");
  Qv_Object copy = box.Copy("box_copy");
  for (const Qv_Object& made : {instance, copy}) {
    SCOPED_TRACE(made.Get_Name());
    const Qv_Object own = Qv_Get_Slot_Animator(made, LEFT);
    ASSERT_TRUE(own.Valid());
    EXPECT_NE(own, animator);
    EXPECT_TRUE(own.Derives_From(Qv_Animator));
    EXPECT_EQ(Qv_Animation_Read_Object(own, OPERATES_ON), made);
    Qv_Constraint_Iterator constraints(made.Get_Slot(LEFT));
    constraints.Move_Next();
    EXPECT_EQ(Qv_Get_Animation_Constraint(own), constraints.Get());
    made.Set(LEFT, 30);
    EXPECT_EQ(static_cast<int>(made.Get(LEFT)), 0);
    EXPECT_TRUE(static_cast<bool>(own.Get(INTERNAL_RUNNING)));
    // The run of the made object must not touch the original, neither its animator nor its LEFT.
    EXPECT_FALSE(Running());
    EXPECT_EQ(Left(), 0);
  }
  EXPECT_TRUE(Qv_Get_Animation_Constraint(Qv_Get_Slot_Animator(instance, LEFT))
                  ->Is_Instance_Of(Qv_Get_Animation_Constraint(animator)));
  // The animated object goes with its instance, whose run is aborted.
  const Qv_Object instance_animator = Qv_Get_Slot_Animator(instance, LEFT);
  box.Destroy();
  EXPECT_FALSE(instance.Valid());
  EXPECT_FALSE(static_cast<bool>(instance_animator.Get(INTERNAL_RUNNING)));
  EXPECT_EQ(static_cast<void*>(instance_animator.Get(ANIM_CONSTRAINT)), nullptr);
  // The copy is independent of the box and its run has not ended, so its timer is still there to
  // be removed.
  Qv_Clear_Timers();
  copy.Destroy();
}

// A new instance has its animator at LEFT but not yet at TOP. Two events complete it: a change of
// one of its slots, or the next run of the queue.
TEST_F(Animation_Constraint_Test, AnInstanceOfASeveralSlotObjectJoinsItsFurtherSlotsLater) {
  box.Set(TOP, Qv_Get_Animation_Constraint(animator));
  Qv_Object by_queue = box.Create("joined_by_queue");
  Qv_Object by_change = box.Create("joined_by_change");
  EXPECT_EQ(Qv_Get_Slot_Animator(by_queue, TOP), Qv_Object());
  // No Get follows before the checks, so it is the set itself that joins TOP to the animator.
  by_change.Set(LEFT, 25, Without);
  const Qv_Object changed_animator = Qv_Get_Slot_Animator(by_change, LEFT);
  EXPECT_EQ(Qv_Get_Slot_Animator(by_change, TOP), changed_animator);
  // Nothing was set on this object; the Get merely runs the queue, and that joins TOP.
  by_queue.Get(LEFT);
  const Qv_Object queued_animator = Qv_Get_Slot_Animator(by_queue, LEFT);
  EXPECT_EQ(Qv_Get_Slot_Animator(by_queue, TOP), queued_animator);
  Qv_Value_List keys(queued_animator.Get(SLOT_TO_ANIMATE));
  ASSERT_EQ(keys.Length(), 2);
  EXPECT_EQ(static_cast<int>(keys.Get_Nth(1)), static_cast<int>(TOP));
  by_queue.Set(LEFT, 40);
  by_queue.Set(TOP, 50);
  EXPECT_EQ(static_cast<int>(by_queue.Get(TOP)), 10);
  EXPECT_TRUE(static_cast<bool>(queued_animator.Get(INTERNAL_RUNNING)));
  // Both slots change by 40, a length of about 57 or some 283 ms. The limit of 1000 steps turns a
  // run that never ends into a failed check instead of a hang.
  for (int step = 0; step < 1000 && static_cast<bool>(queued_animator.Get(INTERNAL_RUNNING)); ++step) Run_For(1);
  EXPECT_EQ(static_cast<int>(by_queue.Get(LEFT)), 40);
  EXPECT_EQ(static_cast<int>(by_queue.Get(TOP)), 50);
  // The sister instance and the original keep their values, so the run moved nothing but its own
  // object.
  EXPECT_EQ(static_cast<int>(by_change.Get(LEFT)), 25);
  EXPECT_EQ(Left(), 0);
  by_queue.Destroy();
  by_change.Destroy();
}

}  // namespace
}  // namespace animator_tests
