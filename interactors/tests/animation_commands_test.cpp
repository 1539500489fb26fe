// The animation commands ticked by a running animation interactor: the
// values they write on each tick and what each end action does.
#include "interactors/animation/animation_commands.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/inter_trace.h"
#include "interactors/tests/animation_test_support.h"
#include "interactors/tests/interactor_test_support.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/value_list.h"

namespace {

using quarvel_tests::PrintTo;

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Wraps a slot key as an enum value, the form in which SLOT_TO_ANIMATE names the slot to write.
Qv_Value Key(Qv_Slot_Key key) { return Qv_Value::Of_Enum(Qv_SLOT_KEY_ID, key); }
Qv_Value End(Qv_Animation_End_Action action) { return Qv_Animation_End_Action_Holder(action); }

// The items convert to Qv_Value one by one, so a list can mix types, as in List_Of({0, 1.0f}).
Qv_Value List_Of(std::initializer_list<Qv_Value> items) {
  Qv_Value_List list;
  for (const Qv_Value& item : items) list.Add(item);
  return list;
}

// Fixture for commands that are ticked by a real interactor. Tests may go on setting slots after
// Run has started the interactor, since no tick happens until Tick or Ticks moves the clock; such
// values are in place for the first tick.
class Animation_Commands : public animation_tests::Animation_Stage {
 protected:
  // An instance of the prototype as the interactor's command, started.
  Qv_Object Run(const Qv_Object& prototype) {
    command = prototype.Create("command");
    Use(command);
    Start();
    // The returned object refers to the same command as the member, so slots set on the result of
    // Run can be read back through command.
    return command;
  }
  // The slot of the box after each of n ticks.
  std::vector<int> Ticks(int n, Qv_Slot_Key key = LEFT) {
    // The cast to int cuts off fractions and turns a truth value into 0 or 1, which is how the
    // expected rows are written.
    std::vector<int> values;
    for (int i = 0; i < n; ++i) {
      Tick();
      values.push_back(static_cast<int>(box.Get(key)));
    }
    return values;
  }

  Qv_Object command;
  // A slot of the box without a type check.
  const Qv_Slot_Key level_ = Qv_Register_Slot_Name("ANIMATED_LEVEL");
};

// --- object in owner (the stage is 100 wide, the box 10) ----------------------

struct Owner_Case {
  const char* name;
  Qv_Animation_End_Action action;
  int left;
  std::vector<int> lefts;  // after each tick
  // True when the interactor must be waiting again after the last tick in lefts, false when it
  // must still be running.
  bool stops;
};

class Object_In_Owner : public Animation_Commands,
                        public ::testing::WithParamInterface<Owner_Case> {};

TEST_P(Object_In_Owner, MovesByItsOffsetsAndAppliesItsEndAction) {
  const Owner_Case& c = GetParam();
  box.Set(LEFT, c.left);
  // Built by hand instead of with Run, so that the offsets and the end action are in place before
  // the interactor starts.
  command = Animation_Object_In_Owner_Command.Create("command");
  command.Set(X_OFFSET, 2).Set(Y_OFFSET, 0).Set(ANIMATE_END_ACTION, End(c.action));
  Use(command);
  Start();
  EXPECT_THAT(Ticks(static_cast<int>(c.lefts.size())), ElementsAreArray(c.lefts));
  EXPECT_EQ(static_cast<int>(box.Get(TOP)), 10);
  EXPECT_EQ(State(), c.stops ? Qv_INTER_WAITING : Qv_INTER_RUNNING);
}

// With an offset of 2 the bounce row goes 95 + 4 = 99, then back by 4 to 95 and 91, then by 2 to
// 89 and 87. The stop row leaves LEFT at 95. The wrap row re-enters at -10, minus the width of the
// box, and goes on by 2 a tick.
INSTANTIATE_TEST_SUITE_P(EndActions, Object_In_Owner,
                         ::testing::Values(
                             // Crossing the edge moves twice the offset; the reversed offset acts
                             // from the next tick, and while the right edge is still beyond the
                             // owner the object keeps moving twice.
                             Owner_Case{
                                 "Bounce", Qv_ANIMATION_BOUNCE, 95, {99, 95, 91, 89, 87}, false},
                             Owner_Case{"Stop", Qv_ANIMATION_STOP, 95, {95}, true},
                             // Past the right side the object re-enters wholly left of the owner.
                             Owner_Case{"Wrap", Qv_ANIMATION_WRAP, 99, {-10, -8, -6}, false}),
                         quarvel_tests::Row_Name());

// No end action is set here, so the test also pins bounce as what the prototype does by default.
// The new direction is kept in X_OFFSET itself, so whoever reads that slot after a bounce finds
// the sign changed.
TEST_F(Animation_Commands, BounceReversesTheOffsetStoredInTheCommand) {
  box.Set(LEFT, 95);
  Run(Animation_Object_In_Owner_Command).Set(X_OFFSET, 2).Set(Y_OFFSET, 0);
  Ticks(1);
  EXPECT_EQ(static_cast<int>(command.Get(X_OFFSET)), -2);
}

// --- incrementer -------------------------------------------------------------

TEST_F(Animation_Commands, IncrementerAddsIntsAndTurnsASlotFloatWithAFloatIncrement) {
  // The slot has to be added first because a rectangle does not come with it. It starts as the int
  // 0, and with the prototype's own increment it counts 1, 2, 3; adding 0.5 then gives 3.5 and
  // changes the type of the slot to float.
  box.Add(level_, 0);
  Run(Incrementer_Animation_Command).Set(SLOT_TO_ANIMATE, Key(level_));
  EXPECT_THAT(Ticks(3, level_), ElementsAre(1, 2, 3));
  command.Set(SMALL_INCREMENT, 0.5f);
  Tick();
  EXPECT_EQ(box.Get(level_).Type(), Qv_FLOAT_ID);
  EXPECT_EQ(static_cast<float>(box.Get(level_)), 3.5f);
}

TEST_F(Animation_Commands, IncrementerPairsAListOfSlotsWithAListOfIncrements) {
  box.Set(LEFT, 0).Set(TOP, 0);
  Run(Incrementer_Animation_Command);
  command.Set(SLOT_TO_ANIMATE, List_Of({Key(LEFT), Key(TOP)}));
  // Slots and increments pair up by position: two ticks add 2 * 2 = 4 to LEFT and 2 * 3 = 6 to
  // TOP.
  command.Set(SMALL_INCREMENT, List_Of({2, 3}));
  Ticks(2);
  EXPECT_EQ(static_cast<int>(box.Get(LEFT)), 4);
  EXPECT_EQ(static_cast<int>(box.Get(TOP)), 6);
}

using Animation_Commands_DeathTest = Animation_Commands;

// EXPECT_DEATH runs its Tick in a child process, so the clock and timers of this process do not
// move and each check begins from the same started interactor. The slots set between the checks
// are set in this process and add up.
TEST_F(Animation_Commands_DeathTest, IncrementerMisuseStopsTheProgram) {
  Run(Incrementer_Animation_Command);
  command.Set(SMALL_INCREMENT, "one");
  EXPECT_DEATH(Tick(),
               "\\*\\* Quarvel_Error: Qv_SMALL_INCREMENT should be of type int or "
               "float, but it is one in <command>");
  // SLOT_TO_ANIMATE still holds what the prototype gives it, a single key, so a list of increments
  // has nothing to pair with.
  command.Set(SMALL_INCREMENT, List_Of({1}));
  EXPECT_DEATH(Tick(), "Qv_SMALL_INCREMENT can only be a list when Qv_SLOT_TO_ANIMATE is a list");
  // Now both slots hold lists, but two keys stand against one increment, which brings the length
  // check into play.
  command.Set(SLOT_TO_ANIMATE, List_Of({Key(LEFT), Key(TOP)}));
  EXPECT_DEATH(Tick(), "length of list of slots not equal to length of list of  increment values");
}

// --- interpolation -----------------------------------------------------------

TEST_F(Animation_Commands, AnimatorGoesFromZeroToAHundredInThreeSecondsThenStops) {
  Run(Animator_Animation_Command);
  // Tick n comes 100 * n + 1 milliseconds after the start. Tick 15 gives 100 * 1501 / 3000 =
  // 50.03, stored as 50, and tick 29 gives 96.7, stored as 96, so values are cut off and not
  // rounded. Tick 30, at 3001, lies past the end and writes exactly 100.
  const std::vector<int> lefts = Ticks(30);
  EXPECT_EQ(lefts[14], 50);  // at 1501 milliseconds
  EXPECT_EQ(lefts[28], 96);  // at 2901
  EXPECT_EQ(State(), Qv_INTER_WAITING);
  EXPECT_EQ(lefts[29], 100);  // the last value is written on the tick that ends
  EXPECT_EQ(Qv_Timer_Count(), 0);
}

struct Interpolation_Case {
  const char* name;
  Qv_Animation_End_Action action;
  std::vector<int> lefts;
};

class Interpolation_End : public Animation_Commands,
                          public ::testing::WithParamInterface<Interpolation_Case> {};

TEST_P(Interpolation_End, WrapRestartsTheClockAndBounceAlsoTurnsBack) {
  Run(Animator_Animation_Command);
  command.Set(TIME_FOR_ANIMATION, Qv_Value(Qv_Time(250)));
  command.Set(ANIMATE_END_ACTION, End(GetParam().action));
  EXPECT_THAT(Ticks(static_cast<int>(GetParam().lefts.size())), ElementsAreArray(GetParam().lefts));
  EXPECT_EQ(State(), Qv_INTER_RUNNING);
}

// Over 250 milliseconds the ticks at 101 and 201 give 40 and 80, and the one at 301 is past the
// end and gives 100. The clock restarts at that tick without carrying over the 51 milliseconds it
// was late: the next value is 100 * 100 / 250 = 40, where a carried rest would give 60. Bounce
// runs the same steps downwards, 60, 20, 0, before it turns again.
INSTANTIATE_TEST_SUITE_P(
    EndActions, Interpolation_End,
    ::testing::Values(Interpolation_Case{"Wrap", Qv_ANIMATION_WRAP, {40, 80, 100, 40, 80, 100, 40}},
                      Interpolation_Case{
                          "Bounce", Qv_ANIMATION_BOUNCE, {40, 80, 100, 60, 20, 0, 40}}),
    quarvel_tests::Row_Name());

// Uses the wrap and bounce rows for their action alone, not for their lefts. The single tick at
// 101 milliseconds is already past the 50, so it writes 100; the second Tick finds no timer and
// LEFT keeps its value. Neither action may start a new round here.
TEST_P(Interpolation_End, ANonContinuousInteractorTicksOncePastTheEndAndIsDone) {
  inter.Set(CONTINUOUS, false);
  Run(Animator_Animation_Command);
  command.Set(TIME_FOR_ANIMATION, Qv_Value(Qv_Time(50)));
  command.Set(ANIMATE_END_ACTION, End(GetParam().action));
  EXPECT_THAT(Ticks(2), ElementsAre(100, 100));
  EXPECT_EQ(State(), Qv_INTER_WAITING);
  EXPECT_EQ(Qv_Timer_Count(), 0);
}

TEST_F(Animation_Commands, AnimatorInterpolatesAListOfSlotsAndFloatEnds) {
  Run(Animator_Animation_Command);
  box.Add(level_, 0);
  command.Set(SLOT_TO_ANIMATE, List_Of({Key(LEFT), Key(level_)}));
  // The second pair runs downwards, from 1.0 to 0.0. Int ends keep LEFT an int, while float ends
  // turn level_ into a float although it was added as the int 0.
  command.Set(VALUE_1, List_Of({0, 1.0f}));
  command.Set(VALUE_2, List_Of({100, 0.0f}));
  Ticks(15);
  EXPECT_EQ(static_cast<int>(box.Get(LEFT)), 50);
  EXPECT_EQ(box.Get(level_).Type(), Qv_FLOAT_ID);
  EXPECT_NEAR(static_cast<float>(box.Get(level_)), 1.0f - 1501.0f / 3000.0f, 1e-5);
}

// As in the incrementer's death test, each Tick dies in a child process while the slot changes
// between the checks pile up here.
TEST_F(Animation_Commands_DeathTest, AnimatorMisuseStopsTheProgram) {
  Run(Animator_Animation_Command);
  command.Set(SLOT_TO_ANIMATE, List_Of({Key(LEFT), Key(TOP)}));
  EXPECT_DEATH(Tick(),
               "\\*\\* Quarvel_Error: In <command> Qv_SLOT_TO_ANIMATE is a list .* but "
               "Qv_VALUE_1 is not:0");
  // Both value lists must be as long as the list of two slots; VALUE_1 with its one entry breaks
  // that, while VALUE_2 fits.
  command.Set(VALUE_1, List_Of({0}));
  command.Set(VALUE_2, List_Of({1, 2}));
  EXPECT_DEATH(Tick(),
               "length of list of slots not equal to length of list in  Qv_VALUE_1 or "
               "Qv_VALUE_2 slots of <command>");
  // Back to a single slot with plain ends, so that the list checks no longer stop the tick before
  // it gets to the end action.
  command.Set(SLOT_TO_ANIMATE, Key(LEFT)).Set(VALUE_1, 0).Set(VALUE_2, 1);
  // The end action matters only once the time is up; with 50 milliseconds the first tick, at 101,
  // is already past it.
  command.Set(TIME_FOR_ANIMATION, Qv_Value(Qv_Time(50)));
  command.Set(ANIMATE_END_ACTION, "bounce");
  EXPECT_DEATH(Tick(),
               "\\*\\* Tried to assign a Qv_Animation_End_Action enum with a non "
               "Qv_Animation_End_Action wrapper: bounce");
  // The enum type is right this time but 7 is not one of its actions, so the holder accepts it and
  // the command's own check has to report it.
  command.Set(ANIMATE_END_ACTION, Qv_Value::Of_Enum(Qv_Animation_End_Action_Type::ID, 7));
  EXPECT_DEATH(Tick(), "\\*\\* Quarvel_Error: Bad Qv_ANIMATE_END_ACTION 7 in <command>");
}

// --- constant velocity (1000 units a second, a tick every 100 ms) -------------

struct Velocity_Case {
  const char* name;
  Qv_Animation_End_Action action;
  std::vector<int> lefts;
  // How often ANIMATE_END_METHOD must have run by the last tick.
  int end_calls;
};

// A global because the registered method is a plain function without access to the fixture; every
// row has to set it back to 0 before it ticks.
int end_calls = 0;
void count_end(Qv_Object) { ++end_calls; }
Qv_Registered_Method<Qv_Object_Method_Type> count_end_wrapper(count_end, "count_end");

class Constant_Velocity : public Animation_Commands,
                          public ::testing::WithParamInterface<Velocity_Case> {};

TEST_P(Constant_Velocity, MovesAHundredUnitsATickAndAppliesItsEndAction) {
  const Velocity_Case& c = GetParam();
  box.Set(LEFT, 0);
  end_calls = 0;
  Run(Constant_Velocity_Command);
  command.Set(VALUE_2, 250).Set(ANIMATE_END_ACTION, End(c.action));
  command.Add(ANIMATE_END_METHOD, &count_end_wrapper);
  EXPECT_THAT(Ticks(static_cast<int>(c.lefts.size())), ElementsAreArray(c.lefts));
  EXPECT_EQ(end_calls, c.end_calls);
}

// The step is 1000 * 0.1 = 100 even on the first tick, which comes after 101 milliseconds, so it
// follows from the repeat delay and not from the time passed. 200 + 100 would pass 250: wrap goes
// back to 0, bounce is held at 250 and later at 0 instead of -50. In both rows ticks 3 and 6 reach
// an end, hence two calls.
INSTANTIATE_TEST_SUITE_P(
    EndActions, Constant_Velocity,
    ::testing::Values(Velocity_Case{"Wrap", Qv_ANIMATION_WRAP, {100, 200, 0, 100, 200, 0}, 2},
                      Velocity_Case{
                          "Bounce", Qv_ANIMATION_BOUNCE, {100, 200, 250, 150, 50, 0, 100}, 2}),
    quarvel_tests::Row_Name());

TEST_F(Animation_Commands, ConstantVelocityStopsTheInteractorAtTheEnd) {
  box.Set(LEFT, 0);
  Run(Constant_Velocity_Command).Set(VALUE_2, 250);
  EXPECT_THAT(Ticks(2), ElementsAre(100, 200));
  EXPECT_EQ(State(), Qv_INTER_RUNNING);
  // 200 + 100 passes 250, and as no end action is set, the prototype's default has to end the
  // interactor on this tick.
  Tick();
  EXPECT_EQ(State(), Qv_INTER_WAITING);
  EXPECT_EQ(Qv_Timer_Count(), 0);
}

TEST_F(Animation_Commands, ConstantVelocityKeepsFractionsBetweenTicksInItsValue) {
  box.Set(LEFT, 0);
  Run(Constant_Velocity_Command).Set(VELOCITY, 15);  // 1.5 units a tick
  // VALUE runs 1.5, 3, 4.5, 6 and LEFT shows it cut off. Had each step started from the int in
  // LEFT, the row would be 1, 2, 3, 4.
  EXPECT_THAT(Ticks(4), ElementsAre(1, 3, 4, 6));
  EXPECT_EQ(static_cast<float>(command.Get(VALUE)), 6.0f);
}

TEST_F(Animation_Commands, ConstantVelocityAboveTheInteractorsCommandTakesItsInteractorsDelay) {
  box.Set(LEFT, 0);
  Qv_Object mover = Constant_Velocity_Command.Create("mover");
  mover.Set(VALUE_2, 250);
  // The interactor holds a plain command and reaches mover only as its implementation parent, so
  // mover has to find the repeat delay through the interactor that runs the chain. Steps of 100
  // show that it does.
  Run(Animation_Command).Set(IMPLEMENTATION_PARENT, mover);
  EXPECT_THAT(Ticks(2), ElementsAre(100, 200));
  mover.Destroy();
}

// --- list stepping -----------------------------------------------------------

struct List_Case {
  const char* name;
  Qv_Animation_End_Action action;
  std::vector<int> lefts;  // 10 times (index + 1) for the four values
  bool stops;
};

class List_Setter : public Animation_Commands, public ::testing::WithParamInterface<List_Case> {};

TEST_P(List_Setter, StepsThroughTheValuesUnderItsEndAction) {
  const List_Case& c = GetParam();
  Run(Animation_Through_List_Command);
  command.Set(SLOT_TO_ANIMATE, Key(LEFT))
      .Set(VALUES_FOR_SLOT_TO_ANIMATE, List_Of({10, 20, 30, 40}))
      .Set(ANIMATE_END_ACTION, End(c.action));
  EXPECT_THAT(Ticks(static_cast<int>(c.lefts.size())), ElementsAreArray(c.lefts));
  EXPECT_EQ(State(), c.stops ? Qv_INTER_WAITING : Qv_INTER_RUNNING);
}

// The index starts at 0 and moves before the value is written, so the first tick gives 20 and 10
// appears only after a wrap or a bounce. Bounce shows each end value once per turn: 30, 40, 30 and
// 20, 10, 20.
INSTANTIATE_TEST_SUITE_P(
    EndActions, List_Setter,
    ::testing::Values(
        List_Case{"Bounce", Qv_ANIMATION_BOUNCE, {20, 30, 40, 30, 20, 10, 20, 30}, false},
        List_Case{"Wrap", Qv_ANIMATION_WRAP, {20, 30, 40, 10, 20}, false},
        List_Case{"Stop", Qv_ANIMATION_STOP, {20, 30, 40, 40}, true}),
    quarvel_tests::Row_Name());

TEST_F(Animation_Commands, ListSetterPicksThroughItsIndexList) {
  Run(Animation_Through_List_Command);
  command.Set(SLOT_TO_ANIMATE, Key(LEFT))
      .Set(VALUES_FOR_SLOT_TO_ANIMATE, List_Of({10, 20, 30, 40}))
      .Set(INDICES_FOR_VALUES_FOR_SLOT_TO_ANIMATE, List_Of({3, 0, 2}))
      .Set(ANIMATE_END_ACTION, End(Qv_ANIMATION_WRAP));
  // The state counts positions in the index list, not in the values. Position 1 holds index 0 and
  // gives 10, position 2 holds index 2 and gives 30, and the wrap to position 0 gives index 3,
  // which is 40.
  EXPECT_THAT(Ticks(4), ElementsAre(10, 30, 40, 10));
}

TEST_F(Animation_Commands, ListSetterNeverReadsOutsideItsLists) {
  // 5 is in none of the value lists below, so a LEFT of 5 proves that a tick wrote nothing.
  box.Set(LEFT, 5);
  Run(Animation_Through_List_Command);
  command.Set(SLOT_TO_ANIMATE, Key(LEFT))
      .Set(VALUES_FOR_SLOT_TO_ANIMATE, Qv_Value(Qv_Value_List()));
  for (Qv_Animation_End_Action action : {Qv_ANIMATION_WRAP, Qv_ANIMATION_BOUNCE}) {
    command.Set(ANIMATE_END_ACTION, End(action));
    EXPECT_THAT(Ticks(2), ElementsAre(5, 5)) << "an empty list changes nothing";
    EXPECT_EQ(static_cast<int>(command.Get(INTERNAL_CURRENT_STATE)), 0);
  }

  command.Set(VALUES_FOR_SLOT_TO_ANIMATE, List_Of({70}));
  EXPECT_THAT(Ticks(3), ElementsAre(70, 70, 70)) << "one entry stays at index 0 under bounce";
  EXPECT_EQ(static_cast<int>(command.Get(INTERNAL_CURRENT_STATE)), 0);

  box.Set(LEFT, 5);
  // Bounce is still set from the loop above. The state and direction are put back because earlier
  // ticks may have changed them: tick 1 then moves to position 1, whose index 9 is skipped with a
  // warning, and tick 2 turns back to position 0, whose index 2 gives 30.
  command.Set(VALUES_FOR_SLOT_TO_ANIMATE, List_Of({10, 20, 30, 40}))
      .Set(INDICES_FOR_VALUES_FOR_SLOT_TO_ANIMATE, List_Of({2, 9}))
      .Set(INTERNAL_CURRENT_STATE, 0)
      .Set(CURRENT_DIRECTION, 1);
  testing::internal::CaptureStderr();
  EXPECT_THAT(Ticks(2), ElementsAre(5, 30)) << "index 9 lies outside the four values";
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              ::testing::HasSubstr("index 9 is outside its list of 4 values"));
}

// --- blinking ----------------------------------------------------------------

TEST_F(Animation_Commands, BlinkTogglesVisibleOnEveryTick) {
  box.Set(VISIBLE, true);
  Run(Animation_Blink_Command);
  EXPECT_THAT(Ticks(4, VISIBLE), ElementsAre(0, 1, 0, 1));
}

TEST_F(Animation_Commands, SlotSettingIsTracedUnderCodeThree) {
  box.Set(VISIBLE, true);
  Run(Animation_Blink_Command);
  interactor_tests::Output_Capture output;
  Qv_Trace_Interactors(Qv_TRACE_SETTING_SLOTS);
  // Drops whatever was written up to here, switching the trace on included, so that the text holds
  // the output of one tick.
  output.Clear();
  Tick();
  const std::string text = output.Text();
  // Tracing outlives the fixture, so it is switched off before the check and does not leak into
  // later tests.
  Qv_Trace_Interactors(Qv_TRACE_NONE);
  EXPECT_EQ(text, "++ Animation blink command <command> setting slot VISIBLE of <box> to be 0\n");
}

}  // namespace
