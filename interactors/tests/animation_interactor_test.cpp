// The animation interactor: ticks of its timer run the interim-do methods up
// the command chain; leaving the object, aborting and stopping end the ticks
// and run the abort-do or do methods once per command.
#include "interactors/animation/animation_interactor.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "graphics/core/method_types.h"
#include "graphics/loop/main_loop.h"
#include "graphics/window/window_update.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/commands/command.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_types.h"
#include "interactors/core/state_machine.h"
#include "interactors/core/where_tests.h"
#include "interactors/tests/animation_test_support.h"
#include "interactors/tests/interactor_test_support.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One call of a recording method: which slot of which command, the
// command's ELAPSED_TIME and SAVED_OLD_OWNER at the call.
struct Call {
  // The command's name and the kind of method, such as "inner interim".
  std::string what;
  std::uint32_t elapsed;
  // The name of the interactor saved in the command, or "none" when the slot holds no valid
  // object.
  std::string owner;
  bool operator==(const Call&) const = default;
};
void PrintTo(const Call& call, std::ostream* out) {
  *out << call.what << " at " << call.elapsed << " for " << call.owner;
}

// Filled by the plain functions below, which cannot reach the fixture; SetUp empties it for every
// test.
std::vector<Call> calls;

void Record(const Qv_Object& command, const char* slot) {
  const Qv_Object owner(command.Get(SAVED_OLD_OWNER));
  calls.push_back({std::string(command.Get_Name()) + " " + slot,
                   Qv_Time(command.Get(ELAPSED_TIME)).Millisecond_Count(),
                   owner.Valid() ? owner.Get_Name() : "none"});
}
void record_interim(Qv_Object command) { Record(command, "interim"); }
void record_abort(Qv_Object command) { Record(command, "abort"); }
void record_do(Qv_Object command) { Record(command, "do"); }
// Marks its own command as aborting during the call, which must keep the chain from going on to
// the parents.
void record_and_abort(Qv_Object command) {
  Record(command, "interim");
  command.Set(INTERNAL_COMMAND_IS_ABORTING, true);
}
// A method of the timer type, put into a command slot to show that the chain checks the kind of
// method before it calls it.
void no_timer(Qv_Object, Qv_Time) {}
Qv_Registered_Method<Qv_Object_Method_Type> record_interim_wrapper(record_interim,
                                                                   "record_interim");
Qv_Registered_Method<Qv_Object_Method_Type> record_abort_wrapper(record_abort, "record_abort");
Qv_Registered_Method<Qv_Object_Method_Type> record_do_wrapper(record_do, "record_do");
Qv_Registered_Method<Qv_Object_Method_Type> record_and_abort_wrapper(record_and_abort,
                                                                     "record_and_abort");
Qv_Registered_Method<Qv_Timer_Method_Type> no_timer_wrapper(no_timer, "no_timer");

// The interactor's command "inner" with the implementation parent "outer",
// both recording every method.
class Animation_Interactor : public animation_tests::Animation_Stage {
 protected:
  // Only inner becomes the interactor's COMMAND part; outer is reached through
  // IMPLEMENTATION_PARENT alone. That is why a call recorded for outer proves that the chain was
  // walked, and why TearDown destroys outer separately from the window.
  void SetUp() override {
    Animation_Stage::SetUp();
    calls.clear();
    outer = Animation_Command.Create("outer");
    inner = Animation_Command.Create("inner");
    inner.Set(IMPLEMENTATION_PARENT, outer);
    for (const Qv_Object& command : {inner, outer}) {
      command.Set(INTERIM_DO_METHOD, &record_interim_wrapper);
      command.Set(ABORT_DO_METHOD, &record_abort_wrapper);
      command.Set(DO_METHOD, &record_do_wrapper);
    }
    Use(inner);
  }
  void TearDown() override {
    outer.Destroy();
    Animation_Stage::TearDown();
  }

  Qv_Object inner, outer;
};

TEST_F(Animation_Interactor, EveryTickRunsTheInterimDoOfEachCommandInnerFirst) {
  Start();
  EXPECT_EQ(State(), Qv_INTER_RUNNING);
  Pass(100);  // due exactly now: waits for the next pass
  EXPECT_THAT(calls, IsEmpty());
  Pass(1);
  // This pass ends at 201 and fires the second tick. A timer set again from 101 would be due
  // exactly at 201 and would wait, so the repeat counts from the earlier due time of 100.
  Pass(100);
  EXPECT_THAT(
      calls,
      ElementsAre(Call{"inner interim", 101, "animator"}, Call{"outer interim", 101, "animator"},
                  Call{"inner interim", 201, "animator"}, Call{"outer interim", 201, "animator"}));
}

TEST_F(Animation_Interactor, ANonContinuousInteractorTicksOnceOneDelayAfterTheStart) {
  inter.Set(CONTINUOUS, false);
  Start();
  // The interactor is back to waiting at once, while its one timer is still pending; the tick does
  // not depend on the running state.
  EXPECT_EQ(State(), Qv_INTER_WAITING);
  Pass(100);
  EXPECT_THAT(calls, IsEmpty());
  Pass(1);
  Pass(1000);
  EXPECT_THAT(calls, ElementsAre(Call{"inner interim", 101, "animator"},
                                 Call{"outer interim", 101, "animator"}));
  EXPECT_EQ(Qv_Timer_Count(), 0);
}

TEST_F(Animation_Interactor, AbortRunsEachAbortDoOnceAndEndsTheTicks) {
  Start();
  Tick();
  calls.clear();
  Qv_Explicit_Abort(inter, false);
  // The parent through the interactor's abort-do walk (with a zero elapsed
  // time), then the command itself through the state machine.
  EXPECT_THAT(
      calls, ElementsAre(Call{"outer abort", 0, "animator"}, Call{"inner abort", 101, "animator"}));
  EXPECT_EQ(Qv_Timer_Count(), 0);
  // Emptied again so that the long pass can show that no tick follows the abort.
  calls.clear();
  Pass(1000);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_EQ(State(), Qv_INTER_WAITING);
}

TEST_F(Animation_Interactor, StopRunsEachDoMethodOnceAndEndsTheTicks) {
  outer.Set(INTERIM_DO_METHOD, 0);  // so only the stop tells it its interactor
  Start();
  Tick();
  calls.clear();
  Qv_Explicit_Stop(inter, Qv_Object(), Qv_Input_Char(), Qv_Object(), 0, 0, false);
  // The order is the opposite of an abort: here inner comes first and its parent second. Inner
  // still has the 101 of its last tick.
  EXPECT_THAT(calls,
              ElementsAre(Call{"inner do", 101, "animator"}, Call{"outer do", 0, "animator"}));
  EXPECT_EQ(State(), Qv_INTER_WAITING);
  EXPECT_EQ(Qv_Timer_Count(), 0);
  calls.clear();
  Pass(1000);
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Animation_Interactor, LeavingTheObjectEndsTheTicksAndComingBackCountsFromZero) {
  // With this test the interactor runs only while the pointer is in the box, which gives it an
  // outside to go to.
  inter.Set(RUNNING_WHERE_TEST, Qv_Inter_In.Get_Wrapper());
  Start();
  Tick();
  Qv_Input_Event move;
  move.input_char = Qv_Input_Char(Qv_CODE_MOUSE_MOVED, false, false, false, Qv_NO_BUTTON_STATE, 1);
  move.drawonable = Qv_Drawonable_In(window, INTERNAL_DRAWONABLE);
  // The box covers 10 to 20 in both directions, so (60, 60) lies outside it and (15, 15) below is
  // inside again.
  move.x = 60;
  move.y = 60;
  calls.clear();
  EXPECT_TRUE(Qv_Interactor_Go(inter, move, window));
  EXPECT_EQ(State(), Qv_INTER_RUNNING_OUTSIDE);
  EXPECT_THAT(
      calls, ElementsAre(Call{"outer abort", 0, "animator"}, Call{"inner abort", 101, "animator"}));
  calls.clear();
  Pass(500);
  EXPECT_THAT(calls, IsEmpty());

  move.x = 15;
  move.y = 15;
  EXPECT_TRUE(Qv_Interactor_Go(inter, move, window));
  EXPECT_EQ(State(), Qv_INTER_RUNNING);
  // Pass is used because Tick has already run once and would now move the clock by 100 only. The
  // timer is new after the return, so it would be due exactly then and wait for another pass.
  Pass(101);
  EXPECT_THAT(calls, ElementsAre(Call{"inner interim", 101, "animator"},
                                 Call{"outer interim", 101, "animator"}));
}

TEST_F(Animation_Interactor, TheChainPassesOverOtherSlotValuesAndEndsAtAnAbortingCommand) {
  Qv_Object top = Animation_Command.Create("top");
  outer.Set(IMPLEMENTATION_PARENT, top);
  top.Set(INTERIM_DO_METHOD, &record_interim_wrapper);
  // Neither value can be called as an interim-do method: inner holds a number and outer a method
  // of another type. The chain steps over both and still gets to top.
  inner.Set(INTERIM_DO_METHOD, 7);
  outer.Set(INTERIM_DO_METHOD, &no_timer_wrapper);
  Qv_Animation_Call_Chain(inner, INTERIM_DO_METHOD, inter, Qv_Time(40), false);
  EXPECT_THAT(calls, ElementsAre(Call{"top interim", 40, "animator"}));

  calls.clear();
  outer.Set(INTERIM_DO_METHOD, &record_and_abort_wrapper);
  Qv_Animation_Call_Chain(inner, INTERIM_DO_METHOD, inter, Qv_Time(50), false);
  // Top has a recording method too, so its absence shows that the chain ended at the aborting
  // command.
  EXPECT_THAT(calls, ElementsAre(Call{"outer interim", 50, "animator"}));

  calls.clear();
  // A start value that is no object, and then an object that is no command, both end the walk
  // without a call.
  Qv_Animation_Call_Chain(Qv_Value(17), INTERIM_DO_METHOD, inter, Qv_Time(60), false);
  Qv_Animation_Call_Chain(box, INTERIM_DO_METHOD, inter, Qv_Time(60), false);
  EXPECT_THAT(calls, IsEmpty());
  top.Destroy();
}

TEST_F(Animation_Interactor, ATracedInteractorReportsEachCallOfTheChain) {
  // Takes outer out of the report, so that a single line is expected for the tick.
  outer.Set(INTERIM_DO_METHOD, 0);
  Start();
  interactor_tests::Output_Capture output;
  Qv_Trace_One_Interactor(inter);
  // Removes what switching the trace on may have written.
  output.Clear();
  Tick();
  const std::string text = output.Text();
  Qv_Stop_Tracing_Interactors();
  EXPECT_EQ(text,
            "%%Animator <animator> executing 199 of <inner>=record_interim at elapsedtime 101 "
            "milliseconds\n");
}

// Runs event steps until the host's queue is empty (each step delivers at
// most one input message).
void Deliver_Input() {
  while (Qv_Windows_Test::Queue_Length() > 0) Qv_Run_Event_Step(false);
}

// The whole road: a press on the box through the host's queue starts the
// animation, the main loop's event steps fire its ticks, and CONTROL_g
// typed in the window aborts it.
TEST_F(Animation_Interactor, APressStartsTheTicksAndControlGAbortsThem) {
  const Qv_Host_Window host = Qv_Window_Drawonable(window)->window;
  Qv_Windows_Test::Move_Pointer_In(host, 15, 15);
  Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
  Deliver_Input();
  EXPECT_EQ(State(), Qv_INTER_RUNNING);
  Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
  Deliver_Input();
  EXPECT_EQ(State(), Qv_INTER_RUNNING) << "a release does not stop an animation";

  // The clock is moved without firing the timers by hand, so the tick can only come from the main
  // loop's own event step.
  Qv_Windows_Test::Advance_Clock(101);
  Qv_Run_Event_Step(false);
  EXPECT_THAT(calls, ElementsAre(Call{"inner interim", 101, "animator"},
                                 Call{"outer interim", 101, "animator"}));

  calls.clear();
  // Control has to be down while the letter is tapped for the key to arrive as CONTROL_g; all of
  // these messages wait in the queue until Deliver_Input.
  Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Control);
  Qv_Windows_Test::Tap(Qv_Windows_Test::Key_A + ('G' - 'A'));
  Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Control);
  Deliver_Input();
  EXPECT_EQ(State(), Qv_INTER_WAITING);
  EXPECT_THAT(
      calls, ElementsAre(Call{"outer abort", 0, "animator"}, Call{"inner abort", 101, "animator"}));
  EXPECT_EQ(Qv_Timer_Count(), 0);
}

}  // namespace
