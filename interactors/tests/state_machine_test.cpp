/*
 * Sends made-up input events to a recording interactor in a shown window and checks what the state
 * machine does with them. Each event goes through Qv_Interactor_Go, which answers whether the
 * event was used. The state methods it calls add lines to the global State_Log, and the tests then
 * read back that log, the stored state, the beeps and the slots. One table covers sequences of
 * events and another the kinds of value a when slot can hold. The log and the list of deferred
 * starts outlive a test, so the fixture clears them around each one.
 */
#include "interactors/core/state_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/inter_trace.h"
#include "interactors/dispatch/deferred_starts.h"
#include "interactors/tests/interactor_test_support.h"
#include "interactors/tests/placement_test_support.h"
#include "interactors/tests/recording_interactor.h"
#include "tests/support/row_names.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object_forward.h"

namespace {

using quarvel_tests::PrintTo;

using interactor_tests::Output_Capture;
using interactor_tests::Recording_Interactor;
using interactor_tests::State_Log;
using interactor_tests::Stored_State;

// The answer that answer_event gives for whatever event it is asked about. It is global because a
// plain function has no other place to keep it. A test that sets it to true must set it back,
// since the EventMethod row below expects false.
bool event_method_answer = false;
bool answer_event(Qv_Object, Qv_Object, Qv_Input_Char) { return event_method_answer; }
Qv_Registered_Method<Qv_Event_Method_Type> answer_event_wrapper(answer_event,
                                                                "state_test_answer_event");

// A START_WHEN formula that reads the name of its character from a slot.
const Qv_Slot_Key start_name = Qv_Register_Slot_Name("STATE_TEST_START_NAME");
// Reading the slot through self ties the formula to start_name, so a later Set of that slot
// changes what START_WHEN gives.
Qv_Value start_name_of(const Qv_Object& self) { return self.Get(start_name); }
const Qv_Formula start_name_formula(start_name_of, "state_test_start_name_formula");

// One event of a sequence. Only x varies: y stays at the default of Go, 10, which is inside the
// window's height of 100.
struct Step {
  const char* character;
  int x;
  bool used;  // what Qv_Interactor_Go answers
};

// One sequence, run on a fresh fixture. The log has to match as a whole, so a state method called
// once too often fails the row just as a missing call does.
struct Transition_Case {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> log;
  int final_state;  // as Qv_Get_Inter_State reads it
  int beeps;
};

class State_Machine_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is global, so lines of the previous test would otherwise stand before those of this
    // one.
    State_Log().clear();
    window = interactor_tests::Shown_Window("window", 0, 0, 200, 100);
    interactor = Recording_Interactor("inter", window);
  }
  void TearDown() override {
    // Deferred starts sit in a global list and refer to this test's window and interactor. They go
    // before the window is destroyed, so that the next test does not begin with an entry for a
    // dead window.
    Qv_Clear_Deferred_Starts();
    window.Destroy();
    Qv_Update_Display();
  }

  bool Go(const char* character, int x, int y = 10) {
    return Qv_Interactor_Go(interactor, interactor_tests::Test_Event(character, x, y), window);
  }
  // Asks the matcher directly, without running the state machine, so no state method is called and
  // the interactor need not be put back to waiting between questions.
  bool Matches(const Qv_Value& value, const char* character, Qv_Input_Char& click_drag_pattern) {
    return Qv_Match_When_Value(interactor, window, interactor_tests::Test_Char(character), 0, value,
                               click_drag_pattern);
  }

  Qv_Object window, interactor;
};

class Transition_Test : public State_Machine_Test,
                        public ::testing::WithParamInterface<Transition_Case> {};

TEST_P(Transition_Test, EventsDriveTheStateMethods) {
  const Transition_Case& c = GetParam();
  // The running test now holds in the left half of the 200 wide window, so 10, 20 and 30 in the
  // rows are inside while 150 and 160 are outside.
  interactor_tests::Use_Left_Half_Running_Test(interactor);
  // The count is not reset between tests, so a row is judged by the difference.
  const int beeps = Qv_Windows_Test::Beeps();
  for (const Step& step : c.steps) {
    // A wrong answer does not end the loop, so the log comparison below still shows the whole
    // sequence.
    EXPECT_EQ(Go(step.character, step.x), step.used) << step.character << " at " << step.x;
  }
  EXPECT_EQ(State_Log(), c.log);
  EXPECT_EQ(Qv_Get_Inter_State(interactor), c.final_state);
  EXPECT_EQ(Qv_Windows_Test::Beeps() - beeps, c.beeps);
}

// In OutsideAndBackInside the move to 150 logs outside, the move to 160 is used but logs nothing
// because the interactor is already outside, and the move to 20 makes two calls, back inside and
// then running. A release at 150 goes through outside stop to abort without a beep. CONTROL_g
// aborts with one beep, and the LEFT_UP after it is not used because there is no run left to stop.
INSTANTIATE_TEST_SUITE_P(
    Cases, Transition_Test,
    ::testing::Values(
        Transition_Case{
            "StartRunStop",
            {{"LEFT_DOWN", 10, true}, {"MOUSE_MOVED", 20, true}, {"LEFT_UP", 30, true}},
            {"inter start over window", "inter running over window", "inter stop over window"},
            0,
            0},
        Transition_Case{
            "OutsideAndBackInside",
            {{"LEFT_DOWN", 10, true},
             {"MOUSE_MOVED", 150, true},
             {"MOUSE_MOVED", 160, true},
             {"MOUSE_MOVED", 20, true},
             {"LEFT_UP", 20, true}},
            {"inter start over window", "inter outside", "inter back inside over window",
             "inter running over window", "inter stop over window"},
            0,
            0},
        Transition_Case{
            "StopOutsideAborts",
            {{"LEFT_DOWN", 10, true}, {"MOUSE_MOVED", 150, true}, {"LEFT_UP", 150, true}},
            {"inter start over window", "inter outside", "inter outside stop", "inter abort"},
            0,
            0},
        Transition_Case{"AbortCharacterBeeps",
                        {{"LEFT_DOWN", 10, true}, {"CONTROL_g", 10, true}, {"LEFT_UP", 10, false}},
                        {"inter start over window", "inter abort"},
                        0,
                        1},
        Transition_Case{"WaitingPassesOtherEvents",
                        {{"MOUSE_MOVED", 10, false}, {"LEFT_UP", 10, false}, {"a", 10, false}},
                        {},
                        0,
                        0}),
    quarvel_tests::Row_Name());

TEST_F(State_Machine_Test, StartingRecordsTheWindowObjectCharacterAndPoint) {
  // A constant false does not hold back the press, which still starts the run. It takes effect at
  // the first move, wherever that move is.
  interactor.Set(RUNNING_WHERE_TEST, false);
  ASSERT_TRUE(Go("LEFT_DOWN", 12, 34));
  EXPECT_EQ(Qv_Object(interactor.Get(WINDOW)), window);
  EXPECT_EQ(Qv_Object(interactor.Get(START_OBJECT)), window);
  EXPECT_EQ(Qv_Input_Char(interactor.Get(START_CHAR)), Qv_Input_Char("LEFT_DOWN"));
  EXPECT_EQ(static_cast<int>(interactor.Get(FIRST_X)), 12);
  EXPECT_EQ(static_cast<int>(interactor.Get(FIRST_Y)), 34);
  // A running event moves the interim point only; a false running test is
  // outside at once.
  ASSERT_TRUE(Go("MOUSE_MOVED", 40, 50));
  EXPECT_EQ(static_cast<int>(interactor.Get(FIRST_X)), 12);
  EXPECT_EQ(static_cast<int>(interactor.Get(INTERIM_X)), 40);
  EXPECT_EQ(static_cast<int>(interactor.Get(INTERIM_Y)), 50);
  // Running outside is stored as 2.
  EXPECT_EQ(Stored_State(interactor), 2);
}

TEST_F(State_Machine_Test, BecomingInactiveAbortsARunningInteractorWithOneBeep) {
  // A waiting interactor that is inactive passes the press on and no state method is called.
  interactor.Set(ACTIVE, false);
  EXPECT_FALSE(Go("LEFT_DOWN", 10));
  EXPECT_TRUE(State_Log().empty());

  interactor.Set(ACTIVE, true);
  ASSERT_TRUE(Go("LEFT_DOWN", 10));
  interactor.Set(ACTIVE, false);
  // Taken after ACTIVE was cleared, so the one beep counted below belongs to the next event. That
  // event triggers the abort but is not used itself, which is why Go answers false.
  const int beeps = Qv_Windows_Test::Beeps();
  EXPECT_FALSE(Go("MOUSE_MOVED", 10));
  EXPECT_EQ(Qv_Windows_Test::Beeps() - beeps, 1);
  EXPECT_EQ(State_Log().back(), "inter abort");
  EXPECT_EQ(Qv_Get_Inter_State(interactor), 0);

  // Without INTER_BEEP_ON_ABORT the abort is silent.
  interactor.Set(ACTIVE, true).Set(INTER_BEEP_ON_ABORT, false);
  ASSERT_TRUE(Go("LEFT_DOWN", 10));
  // Unlike an event that finds the interactor inactive, the abort character counts as used. The
  // difference is still measured from the count taken above, so it stays 1 when this abort adds no
  // beep.
  ASSERT_TRUE(Go("CONTROL_g", 10));
  EXPECT_EQ(Qv_Windows_Test::Beeps() - beeps, 1);
}

TEST_F(State_Machine_Test, NonContinuousInteractorsStayWaiting) {
  // Without CONTINUOUS a press calls the start method and leaves the interactor waiting. The
  // second press therefore starts again, and the release finds no run to stop.
  interactor.Set(CONTINUOUS, false);
  EXPECT_TRUE(Go("LEFT_DOWN", 10));
  EXPECT_TRUE(Go("LEFT_DOWN", 10));
  EXPECT_FALSE(Go("LEFT_UP", 10));
  EXPECT_EQ(State_Log(),
            (std::vector<std::string>{"inter start over window", "inter start over window"}));
}

TEST_F(State_Machine_Test, AnIgnoringInteractorPassesEverythingAndIllegalStatesStop) {
  // In state 4 even the abort character is passed on. Putting the state back to 0 is enough for
  // the same press to start the interactor again.
  interactor.Set(INTERNAL_CURRENT_STATE, 4);
  EXPECT_FALSE(Go("LEFT_DOWN", 10));
  EXPECT_FALSE(Go("CONTROL_g", 10));
  EXPECT_TRUE(State_Log().empty());
  interactor.Set(INTERNAL_CURRENT_STATE, 0);
  EXPECT_TRUE(Go("LEFT_DOWN", 10));

  interactor.Set(INTERNAL_CURRENT_STATE, 7);
  // A death test runs its statement in a child process, so the error ends that child and this test
  // goes on to its teardown. The stars are escaped because the expected text is a regular
  // expression.
  EXPECT_DEATH(Go("LEFT_DOWN", 10), "\\*\\* Quarvel Error: Illegal state in Interactor <inter>");
}

TEST_F(State_Machine_Test, ClickAndDragPatternsParkThePress) {
  interactor.Set(START_WHEN, Qv_Input_Char("LEFT_DRAG").Pack_As_Value());
  // At the press it is not yet known whether a drag will follow. Go therefore answers false, calls
  // no state method and leaves the state at 0, and the press is kept in the list with its point
  // and the pattern it matched. The window gets one request for move events.
  EXPECT_FALSE(Go("LEFT_DOWN", 10, 20));
  ASSERT_NE(Qv_Deferred_Start_List, nullptr);
  EXPECT_EQ(Qv_Deferred_Start_List->interactor, interactor);
  EXPECT_EQ(Qv_Deferred_Start_List->start_object, window);
  EXPECT_EQ(Qv_Deferred_Start_List->start_pattern, Qv_Input_Char("LEFT_DRAG"));
  EXPECT_EQ(Qv_Deferred_Start_List->press_x, 10);
  EXPECT_EQ(Qv_Deferred_Start_List->press_y, 20);
  EXPECT_EQ(static_cast<int>(window.Get(INTERNAL_WINDOW_WANT_MOVE_CNT,
                                        Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero)),
            1);
  EXPECT_TRUE(State_Log().empty());
  EXPECT_EQ(Qv_Get_Inter_State(interactor), 0);
}

struct When_Case {
  const char* name;
  Qv_Value value;
  const char* character;
  bool matches;
  const char* click_drag_pattern;  // the click or drag pattern that matched, or ""
};

class When_Value_Test : public State_Machine_Test,
                        public ::testing::WithParamInterface<When_Case> {};

TEST_P(When_Value_Test, MatchesByTheKindOfValue) {
  const When_Case& c = GetParam();
  // LEFT_UP marks an untouched result. No row uses it as a pattern, so a failed match, or a match
  // that is neither click nor drag, has to leave it in place.
  Qv_Input_Char matched("LEFT_UP");
  EXPECT_EQ(Matches(c.value, c.character, matched), c.matches);
  EXPECT_EQ(matched, Qv_Input_Char(*c.click_drag_pattern != 0 ? c.click_drag_pattern : "LEFT_UP"))
      << matched;
}

// Numbers and booleans match by truth alone, whatever the character is: 5 matches a, while 0 does
// not match LEFT_DOWN. LEFT_CLICK and LEFT_DRAG match the press of their button and report
// themselves as the pattern, but the release does not match LEFT_CLICK. ANY_MOUSE_DOWN does not
// take in moves.
INSTANTIATE_TEST_SUITE_P(
    Cases, When_Value_Test,
    ::testing::Values(
        When_Case{"NoValue", Qv_No_Value, "LEFT_DOWN", false, ""},
        When_Case{"Zero", Qv_Zero_Value, "LEFT_DOWN", false, ""},
        When_Case{"IntegerZero", Qv_Value(0), "LEFT_DOWN", false, ""},
        When_Case{"IntegerNonzero", Qv_Value(5), "a", true, ""},
        When_Case{"False", Qv_Value(false), "a", false, ""},
        When_Case{"True", Qv_Value(true), "MOUSE_MOVED", true, ""},
        When_Case{"Character", Qv_Input_Char("LEFT_DOWN").Pack_As_Value(), "LEFT_DOWN", true, ""},
        When_Case{"OtherButton", Qv_Input_Char("LEFT_DOWN").Pack_As_Value(), "RIGHT_DOWN", false,
                  ""},
        When_Case{"AnyMouseDoesNotMatchAMove", Qv_Input_Char("ANY_MOUSE_DOWN").Pack_As_Value(),
                  "MOUSE_MOVED", false, ""},
        When_Case{"MoveDoesNotMatchAPress", Qv_Input_Char("MOUSE_MOVED").Pack_As_Value(),
                  "LEFT_DOWN", false, ""},
        When_Case{"MoveMatchesAMove", Qv_Input_Char("MOUSE_MOVED").Pack_As_Value(), "MOUSE_MOVED",
                  true, ""},
        When_Case{"ClickMatchesItsPress", Qv_Input_Char("LEFT_CLICK").Pack_As_Value(), "LEFT_DOWN",
                  true, "LEFT_CLICK"},
        When_Case{"DragMatchesItsPress", Qv_Input_Char("LEFT_DRAG").Pack_As_Value(), "LEFT_DOWN",
                  true, "LEFT_DRAG"},
        When_Case{"ClickDoesNotMatchItsRelease", Qv_Input_Char("LEFT_CLICK").Pack_As_Value(),
                  "LEFT_UP", false, ""},
        When_Case{"String", Qv_Value("CONTROL_a"), "CONTROL_a", true, ""},
        When_Case{"EventMethod", Qv_Value(&answer_event_wrapper), "a", false, ""}),
    quarvel_tests::Row_Name());

TEST_F(State_Machine_Test, AnEventMethodAnswersForTheSlot) {
  Qv_Input_Char matched;
  event_method_answer = true;
  EXPECT_TRUE(Matches(Qv_Value(&answer_event_wrapper), "a", matched));
  event_method_answer = false;
}

TEST_F(State_Machine_Test, AStringIsStoredBackAsACharacter) {
  interactor.Set(START_WHEN, "LEFT_DOWN");
  EXPECT_TRUE(Go("LEFT_DOWN", 10));
  // The match parsed the string and put the character it names in its place.
  EXPECT_EQ(interactor.Get(START_WHEN).Type(), Qv_Input_Char_Type());
  EXPECT_EQ(Qv_Input_Char(interactor.Get(START_WHEN)), Qv_Input_Char("LEFT_DOWN"));
}

TEST_F(State_Machine_Test, AFormulaGivingAStringStaysInTheSlot) {
  interactor.Add(start_name, "LEFT_DOWN");
  interactor.Set(START_WHEN, start_name_formula.Make_Constraint());
  EXPECT_TRUE(Go("LEFT_DOWN", 10));
  EXPECT_EQ(interactor.Get(START_WHEN).Type(), Qv_Input_Char_Type());
  // The press left the interactor running. Without this reset the next press would be taken as an
  // event of that run instead of being tested against START_WHEN.
  interactor.Set(INTERNAL_CURRENT_STATE, 0);
  // The formula still follows its source.
  interactor.Set(start_name, "RIGHT_DOWN");
  EXPECT_FALSE(Go("LEFT_DOWN", 10));
  EXPECT_TRUE(Go("RIGHT_DOWN", 10));
}

TEST_F(State_Machine_Test, AnyItemOfAListMatches) {
  Qv_Value_List list;
  list.Add(Qv_Input_Char("CONTROL_x").Pack_As_Value());
  list.Add(Qv_Input_Char("RIGHT_DOWN").Pack_As_Value());
  interactor.Set(START_WHEN, static_cast<Qv_Value>(list));
  // Neither item matches, so the list as a whole fails. The two presses that follow show that the
  // first or the last item alone is enough.
  EXPECT_FALSE(Go("LEFT_DOWN", 10));
  EXPECT_TRUE(Go("CONTROL_x", 10));
  interactor.Set(INTERNAL_CURRENT_STATE, 0);
  EXPECT_TRUE(Go("RIGHT_DOWN", 10));
}

TEST_F(State_Machine_Test, TracingFollowsTheMatch) {
  // Tracing is switched on before the capture begins, so anything printed by the switch stays out
  // of the text. It is switched off before the checks, so that later tests run untraced.
  Qv_Trace_One_Interactor(interactor);
  Output_Capture output;
  Go("LEFT_DOWN", 10);
  Qv_Stop_Tracing_Interactors();
  const std::string text = output.Text();
  // State 0 shows that this line is written on entry, before the press has started the run.
  EXPECT_NE(text.find("\nEnter GO for <inter>, state=0 priority = 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Checking start event = LEFT_DOWN * SUCCESS\n"), std::string::npos) << text;
}

TEST_F(State_Machine_Test, OtherValuesInAWhenSlotStop) {
  // A float is not one of the accepted kinds. The pattern leaves the name of the type open and
  // checks the rest of the message.
  interactor.Set(START_WHEN, 2.5f);
  EXPECT_DEATH(Go("LEFT_DOWN", 10),
               "\\*\\* Quarvel_Error: Type of value in when slot is .* but should be a bool, "
               "string, Qv_Input_Char or Qv_Value_List");
}

}  // namespace
