// Runs of an animator that moves a rectangle's LEFT, tick by tick on the
// host's virtual clock. The ticks and leg times are those
// expected_numbers.py computed: a leg of length L at the default velocity of
// 200 takes 5 L ms, the ticks come every 25 ms (26 ms after the leg's start
// first), and the leg ends at the first tick at or past its duration.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/row_names.h"

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/effects/fly_apart_animator.h"
#include "animation/tests/animator_stage.h"
#include "animation/timing_functions.h"
#include "interactors/core/interactor_slot_keys.h"
#include "graphics/loop/timers.h"
#include "values_objects/lists/value_list.h"

namespace animator_tests {
namespace {

using quarvel_tests::PrintTo;

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Animator_Run = Animator_Stage;

// A leg of 100 lasts 500 ms. The tick at 101 ms gives 20.2, shown as 20; the one at 501 ms is past
// the duration and writes the end value itself. The do methods run once, first the animator's
// command and then its parent.
TEST_F(Animator_Run, MovesTheSlotAlongThePathAndEndsExactlyOnTheEndValue) {
  Start(0, 100);
  Run_To_End();
  EXPECT_THAT(ticks,
              ElementsAre(Tick{0, 0}, Tick{26, 5}, Tick{51, 10}, Tick{76, 15}, Tick{101, 20},
                          Tick{126, 25}, Tick{151, 30}, Tick{176, 35}, Tick{201, 40},
                          Tick{226, 45}, Tick{251, 50}, Tick{276, 55}, Tick{301, 60},
                          Tick{326, 65}, Tick{351, 70}, Tick{376, 75}, Tick{401, 80},
                          Tick{426, 85}, Tick{451, 90}, Tick{476, 95}, Tick{501, 100}));
  EXPECT_EQ(Left(), 100);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Qv_Timer_Count(), 0);
  EXPECT_EQ(static_cast<int>(animator.Get(VALUE)), 100);
  EXPECT_EQ(Qv_Time(animator.Get(ELAPSED_TIME)).Millisecond_Count(), 501u);
  EXPECT_THAT(calls, ElementsAre("mover_command do for mover", "parent_command do for mover"));
}

TEST_F(Animator_Run, EachTickShowsThePathAtItsElapsedTimeForAnyTimingFunction) {
  animator.Set(TIMING_FUNCTION, Qv_Slow_In_Slow_Out.Get_Wrapper());
  animator.Add(SHARPNESS_1, 1.0f).Add(SHARPNESS_2, 3.0f);
  Start(0, 100);
  Run_To_End();
  // As many ticks as with linear timing: the timing function changes how far along the path a tick
  // is, not when it comes.
  ASSERT_EQ(ticks.size(), 21u);
  // Sharpness 1 and 3 over 500 ms: 0.2024176, 0.4868524 and 0.7740594 of
  // the way at 76, 151 and 251 ms.
  EXPECT_EQ(ticks[3], (Tick{76, 20}));
  EXPECT_EQ(ticks[6], (Tick{151, 48}));
  EXPECT_EQ(ticks[10], (Tick{251, 77}));
  EXPECT_EQ(Left(), 100);
}

// A leg starts at the tick that ended the one before. Lengths 40, 30 and 20 last 200, 150 and 100
// ms and end 201, 151 and 101 ms after their start, so the later legs begin at 201 and 352 ms and
// the run ends at 453 ms. The do methods run for the whole run, not for each leg.
TEST_F(Animator_Run, LegsFollowTheWaypointsInValues) {
  Qv_Value_List waypoints;
  for (int point : {0, 40, 10, 30}) waypoints.Add(point);
  animator.Set(VALUES, Qv_Value(waypoints));
  Start(0, 40);
  Run_To_End();
  EXPECT_THAT(legs, ElementsAre(Leg{0, 40, 0}, Leg{40, 10, 201}, Leg{10, 30, 352}));
  EXPECT_EQ(Since_Start(), 453u);
  EXPECT_EQ(Left(), 30);
  EXPECT_EQ(static_cast<int>(animator.Get(CURRENT_PHASE)), 3);
  EXPECT_THAT(calls, ElementsAre("mover_command do for mover", "parent_command do for mover"));
}

TEST_F(Animator_Run, AnInterruptibleAnimatorRestartsFromTheCurrentValue) {
  Start(0, 100);
  Run_For(101);
  ASSERT_EQ(Left(), 20);
  Qv_Redirect_Animator(animator, 50);
  // Checked before the new leg ends, because its end adds the do calls to the same log.
  EXPECT_THAT(calls,
              ElementsAre("mover_command abort for mover", "parent_command abort for mover"));
  Run_To_End();
  EXPECT_THAT(legs, ElementsAre(Leg{0, 100, 0}, Leg{20, 50, 101}));
  // From 20 to 50 takes 150 ms and ends at the tick 151 ms after the restart at 101 ms.
  EXPECT_EQ(Since_Start(), 252u);
  EXPECT_EQ(Left(), 50);
}

// The run has reached 20 already, so there is no way left to go and no new leg or timer is made.
TEST_F(Animator_Run, ARedirectToTheCurrentValueOnlyAborts) {
  Start(0, 100);
  Run_For(101);
  Qv_Redirect_Animator(animator, 20);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Qv_Timer_Count(), 0);
  EXPECT_EQ(Left(), 20);
}

// Targets that arrive during a run wait their turn. The legs of 70, 30 and 50 end 351, 151 and 251
// ms after their starts, so the run goes from 501 to 852, 1003 and 1254 ms. Nothing is aborted,
// and the do methods run once at the very end.
TEST_F(Animator_Run, AnUninterruptibleAnimatorQueuesNewTargetsAsLegsInOrder) {
  animator.Set(INTERRUPTIBLE, false);
  Start(0, 100);
  Run_For(101);
  for (int target : {30, 60, 10}) Qv_Redirect_Animator(animator, target);
  Run_To_End();
  EXPECT_THAT(legs, ElementsAre(Leg{0, 100, 0}, Leg{100, 30, 501}, Leg{30, 60, 852},
                                Leg{60, 10, 1003}));
  EXPECT_EQ(Since_Start(), 1254u);
  EXPECT_EQ(Left(), 10);
  EXPECT_THAT(calls, ElementsAre("mover_command do for mover", "parent_command do for mover"));
}

TEST_F(Animator_Run, AbortKeepsTheCurrentValueAndRunsTheAbortMethods) {
  Start(0, 100);
  Run_For(101);
  Qv_Abort_Animator(animator);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Qv_Timer_Count(), 0);
  EXPECT_THAT(calls,
              ElementsAre("mover_command abort for mover", "parent_command abort for mover"));
  const std::size_t ticks_at_abort = ticks.size();
  // Runs well past the 501 ms at which the leg would have ended, so a timer that survived the
  // abort would show up as further ticks.
  Run_For(500);
  EXPECT_EQ(ticks.size(), ticks_at_abort);
  EXPECT_EQ(Left(), 20);
}

// Stopping finishes the run early instead of giving it up: unlike an abort at 20, it leaves LEFT
// at 100 and calls the do methods.
TEST_F(Animator_Run, StopWritesTheEndValueAndRunsTheDoMethods) {
  Start(0, 100);
  Run_For(101);
  Qv_Stop_Animator(animator);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Qv_Timer_Count(), 0);
  EXPECT_EQ(Left(), 100);
  EXPECT_THAT(calls, ElementsAre("mover_command do for mover", "parent_command do for mover"));
}

void do_and_end_the_walk(Qv_Object command) {
  Animator_Stage::calls.push_back(std::string(command.Get_Name()) + " do, ending the walk");
  // The flag is set on the command that is running, and the walk looks at it before it goes on to
  // the parent.
  command.Set(INTERNAL_COMMAND_IS_ABORTING, true);
}
Qv_Registered_Method<Qv_Object_Method_Type> do_and_end_the_walk_wrapper(do_and_end_the_walk,
                                                                        "animator_test_end_walk");

TEST_F(Animator_Run, ACommandThatSetsAbortingEndsTheWalkUpTheChain) {
  command.Set(DO_METHOD, &do_and_end_the_walk_wrapper);
  Start(0, 10);
  Run_To_End();
  EXPECT_THAT(calls, ElementsAre("mover_command do, ending the walk"));
}

TEST_F(Animator_Run, StartingARunningAnimatorChangesNothing) {
  Start(0, 100);
  Run_For(101);
  // Neither the new ends nor a second timer are taken over; the leg from 0 to 100 goes on.
  Qv_Start_Animator(animator, 70, 80);
  EXPECT_EQ(static_cast<int>(animator.Get(VALUE_1)), 0);
  EXPECT_EQ(static_cast<int>(animator.Get(VALUE_2)), 100);
  EXPECT_EQ(Left(), 20);
  EXPECT_EQ(legs.size(), 1u);
  EXPECT_EQ(Qv_Timer_Count(), 1);
}

TEST_F(Animator_Run, AbortStopAndRedirectOfAnIdleAnimatorChangeNothing) {
  Qv_Abort_Animator(animator);
  Qv_Stop_Animator(animator);
  Qv_Redirect_Animator(animator, 5);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_FALSE(Running());
  // VALUE gets its first value from a run, so an idle animator that was never started must still
  // have none.
  EXPECT_FALSE(animator.Get(VALUE).Has_Value());
  EXPECT_EQ(Left(), 0);
  EXPECT_EQ(Qv_Timer_Count(), 0);
}

// The ends are equal, so the length and the duration are 0. The start value is still shown at
// once, and the leg waits for the timer's first tick at 26 ms to end.
TEST_F(Animator_Run, AZeroDurationShowsTheStartAndEndsAtTheFirstTimerTick) {
  Start(7, 7);
  EXPECT_EQ(Qv_Time(animator.Get(CURRENT_DURATION)).Millisecond_Count(), 0u);
  Run_To_End();
  EXPECT_THAT(ticks, ElementsAre(Tick{0, 7}, Tick{26, 7}));
  EXPECT_THAT(calls, ElementsAre("mover_command do for mover", "parent_command do for mover"));
}

TEST_F(Animator_Run, ARunThatLeavesThePathLengthAsItWasTicksAtTheDefaultInterval) {
  // Without VALUE_2 (and here without a path) the path length stays 0: the
  // interval comes from the velocity the animator had from the start, and
  // the long initial delay keeps the leg from ending.
  animator.Set(PATH_FUNCTION, 0);
  animator.Set(TIMING_FUNCTION, Qv_Delayed_Timing.Get_Wrapper());
  animator.Add(INITIAL_DELAY, Qv_Value(Qv_Time(10000)));
  Start(3, Qv_No_Value);
  // Long enough for the ticks at 26 and 51 ms; the next would come at 76 ms.
  Run_For(60);
  EXPECT_THAT(ticks, ElementsAre(Tick{0, 3}, Tick{26, 3}, Tick{51, 3}));
  EXPECT_TRUE(Running());
}

// A method slot holding a method of another type stops the program with
// that type's message.
struct Misplaced_Method {
  const char* name;
  Qv_Slot_Key key;
  // A function, so that the handle is asked for its wrapper while the test runs and not when the
  // row is made.
  const Qv_Method_Wrapper* (*wrong)();
  const char* message;
};

const Qv_Method_Wrapper* An_Object_Method() { return Qv_Animator_Do.Get_Wrapper(); }
// Needed for START_DO_METHOD, where an object method would have the right type.
const Qv_Method_Wrapper* A_Timing_Function() { return Qv_Linear_Timing.Get_Wrapper(); }

class Misplaced_Methods : public Animator_Stage,
                          public ::testing::WithParamInterface<Misplaced_Method> {};

// The redirect is there for the INTERRUPT_METHOD row, whose slot is not needed by a plain start.
// The test does not say which of the three calls stops the program, just that the message is the
// one of the slot's method type.
TEST_P(Misplaced_Methods, StopTheRunWithTheMethodTypesMessage) {
  const Misplaced_Method& row = GetParam();
  EXPECT_DEATH(
      {
        animator.Set(row.key, row.wrong());
        Start(0, 100);
        Qv_Redirect_Animator(animator, 50);
      },
      row.message);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, Misplaced_Methods,
    ::testing::Values(
        Misplaced_Method{"TimingFunction", TIMING_FUNCTION, An_Object_Method,
                         "\\*\\* Tried to assign a Qv_Timing_Function method with a non "
                         "Qv_Timing_Function wrapper: Qv_Animator_Do\n"},
        Misplaced_Method{"PathFunction", PATH_FUNCTION, An_Object_Method,
                         "\\*\\* Tried to assign a Qv_Path_Function method with a non "
                         "Qv_Path_Function wrapper: Qv_Animator_Do\n"},
        Misplaced_Method{"StartDo", START_DO_METHOD, A_Timing_Function,
                         "\\*\\* Tried to assign a Qv_Object_Method method with a non "
                         "Qv_Object_Method wrapper: Qv_Linear_Timing\n"},
        Misplaced_Method{"AnimationMethod", ANIMATION_METHOD, An_Object_Method,
                         "\\*\\* Tried to assign a Qv_Timer_Method method with a non "
                         "Qv_Timer_Method wrapper: Qv_Animator_Do\n"},
        Misplaced_Method{"InterruptMethod", INTERRUPT_METHOD, An_Object_Method,
                         "\\*\\* Tried to assign a Qv_Anim_Update_Method method with a non "
                         "Qv_Anim_Update_Method wrapper: Qv_Animator_Do\n"}),
    quarvel_tests::Row_Name());

// A destroyed animator's timer leaves the timer list with it, also for a
// kind with a destroy demon of its own.
struct Destroyed_Animator_Row {
  const char* name;
  // A pointer, because the prototype is made by the start-up that runs after the rows exist; a
  // copied handle would miss it.
  const Qv_Object* prototype;
};

// Needs no stage: it makes its own objects and works on the timer list directly, without starting
// a run.
class Destroyed_Animator : public ::testing::TestWithParam<Destroyed_Animator_Row> {};

TEST_P(Destroyed_Animator, TakesItsTimerWithIt) {
  const int timers_before = Qv_Timer_Count();
  Qv_Object running = GetParam().prototype->Create();
  Qv_Add_Timer(Qv_Time(25), running, ANIMATION_METHOD, false);
  // Has a timer under the same key, so the test can tell removal by object from removal by key.
  Qv_Object unrelated = Qv_Root_Object.Create();
  Qv_Add_Timer(Qv_Time(25), unrelated, ANIMATION_METHOD, false);
  running.Destroy();
  EXPECT_FALSE(Qv_Has_Timer(running, ANIMATION_METHOD));
  EXPECT_TRUE(Qv_Has_Timer(unrelated, ANIMATION_METHOD));
  // The one timer more than before is that of the unrelated object.
  EXPECT_EQ(Qv_Timer_Count(), timers_before + 1);
  Qv_Remove_Timer(unrelated, ANIMATION_METHOD);
  unrelated.Destroy();
}

INSTANTIATE_TEST_SUITE_P(Kinds, Destroyed_Animator,
                         ::testing::Values(Destroyed_Animator_Row{"Animator", &Qv_Animator},
                                           Destroyed_Animator_Row{"FlyApart", &Qv_Fly_Apart_Animator}),
                         quarvel_tests::Row_Name());

TEST_F(Animator_Run, ARunningAnimatorDestroyedMidRunTicksNoMore) {
  Qv_Object second = Qv_Animator.Create();
  second.Set(OPERATES_ON, box).Set(SLOT_TO_ANIMATE, static_cast<int>(TOP));
  const int timers_before = Qv_Timer_Count();
  // From 10 to 90 lasts 400 ms, so the run would still be moving TOP through both steps of 60 ms
  // if its timer outlived the animator.
  Qv_Start_Animator(second, 10, 90);
  EXPECT_EQ(Qv_Timer_Count(), timers_before + 1);
  Step_Clock(60);
  second.Destroy();
  EXPECT_EQ(Qv_Timer_Count(), timers_before);
  // Read after the destruction, then compared once more time has passed: TOP must stay where the
  // last tick put it.
  const int top = static_cast<int>(box.Get(TOP));
  Step_Clock(60);
  EXPECT_EQ(static_cast<int>(box.Get(TOP)), top);
}

}  // namespace
}  // namespace animator_tests
