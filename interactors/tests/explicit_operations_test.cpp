/*
 * Starts, stops and aborts an interactor by direct calls instead of input events, and checks its
 * state, priority and start slots afterwards. The fixture hangs the interactor on a box in a shown
 * window and replaces its abort method with one that notes what it was given and then runs the
 * generic method. The noted values and the call counter are globals, so they are cleared or reset
 * around the tests that read them. The last test runs a do-slot directly to show that an abort
 * from inside a do-method ends the chain before the command's turn.
 */
#include "interactors/dispatch/explicit_operations.h"

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/window/window_update.h"
#include "interactors/core/do_methods.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/state_methods.h"
#include "interactors/tests/interactor_test_support.h"
#include "interactors/tests/placement_test_support.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object_forward.h"

namespace {

using quarvel_tests::PrintTo;

using interactor_tests::Output_Capture;

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// What the last abort method call was given.
Qv_Input_Char abort_character("a");
// Cleared in TearDown, so that no test sees or keeps hold of a window from the test before.
Qv_Object abort_window;
// The generic method still has to run after the values are noted: it brings the state back to 0
// and the priority back to 1.
void recording_abort(Qv_Object inter, Qv_Object object, Qv_Object window,
                     const Qv_Input_Event& event) {
  abort_character = event.input_char;
  abort_window = window;
  Qv_Inter_Abort_Method(inter, object, window, event);
}
Qv_Registered_Method<Qv_Inter_Internal_Method_Type> recording_abort_wrapper(
    recording_abort, "explicit_test_recording_abort");

// Shared by the whole program, so the test that reads it sets it to 0 right before the call it
// checks.
int command_start_calls = 0;
void count_command_start(Qv_Object) { ++command_start_calls; }
void abort_own_interactor(Qv_Object inter) { Qv_Explicit_Abort(inter, false); }
Qv_Registered_Method<Qv_Object_Method_Type> count_command_start_wrapper(
    count_command_start, "explicit_test_count_command_start");
Qv_Registered_Method<Qv_Object_Method_Type> abort_own_interactor_wrapper(
    abort_own_interactor, "explicit_test_abort_own_interactor");

class Explicit_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    window = interactor_tests::Shown_Window("explicit_window", 0, 0, 200, 100);
    box = interactor_tests::Placed(Qv_Rectangle, "explicit_box", 20, 30, 40, 40, window);
    inter = Qv_Interactor.Create("explicit_inter");
    inter.Set(INTERNAL_INTER_ABORT_METHOD, &recording_abort_wrapper);
    box.Add_Part(inter);
    Qv_Update_Display();
  }
  // Destroying the window also takes the box and the interactor, which are parts below it.
  void TearDown() override {
    window.Destroy();
    Qv_Update_Display();
    abort_window = Qv_Object();
  }
  // Names no object and no window. The point (0, 0) is then not used as given: the first test
  // finds the box's origin (20, 30) in its place.
  void Start() {
    Qv_Explicit_Start(inter, Qv_No_Object, Qv_Default_Start_Char, Qv_No_Object, 0, 0, true);
  }

  Qv_Object window, box, inter;
};

TEST_F(Explicit_Test, AStartWithoutObjectOrWindowWorksOverTheOwnerAtItsOrigin) {
  Start();
  EXPECT_EQ(Qv_Get_Inter_State(inter), 1);
  EXPECT_EQ(static_cast<float>(inter.Get(PRIORITY)), 101.0f);
  EXPECT_EQ(Qv_Object(inter.Get(START_OBJECT)), box);
  EXPECT_EQ(Qv_Object(inter.Get(WINDOW)), window);
  EXPECT_EQ(static_cast<int>(inter.Get(FIRST_X)), 20);
  EXPECT_EQ(static_cast<int>(inter.Get(FIRST_Y)), 30);
  // A running interactor is not started again.
  Qv_Explicit_Start(inter, window, Qv_Default_Start_Char, window, 5, 5, false);
  // The second start named another object and another point, but the first run's object stays. The
  // priority is still 101 and has not been raised a second time to 201.
  EXPECT_EQ(Qv_Object(inter.Get(START_OBJECT)), box);
  EXPECT_EQ(static_cast<float>(inter.Get(PRIORITY)), 101.0f);
}

// The point (7, 8) lies outside the box, which begins at (20, 30). With a window given it is
// stored as it is, without a test of where it lies.
TEST_F(Explicit_Test, AGivenWindowKeepsTheGivenPoint) {
  Qv_Explicit_Start(inter, box, Qv_Default_Start_Char, window, 7, 8, false);
  EXPECT_EQ(static_cast<int>(inter.Get(FIRST_X)), 7);
  EXPECT_EQ(static_cast<int>(inter.Get(FIRST_Y)), 8);
}

TEST_F(Explicit_Test, StopEndsARunningInteractorAndLeavesAWaitingOneAlone) {
  Output_Capture output;
  Qv_Trace_Interactors(Qv_TRACE_SHORT);
  Qv_Explicit_Stop(inter, Qv_No_Object, Qv_Default_Stop_Char, Qv_No_Object, 0, 0, false);
  // Stopping a waiting interactor must not take the 100 off a priority that was never raised.
  EXPECT_EQ(static_cast<float>(inter.Get(PRIORITY)), 1.0f);
  Start();
  Qv_Explicit_Stop(inter, Qv_No_Object, Qv_Default_Stop_Char, Qv_No_Object, 0, 0, true);
  // Tracing is a global setting, so it is switched off before the checks and does not carry over
  // into later tests.
  Qv_Stop_Tracing_Interactors();
  EXPECT_EQ(Qv_Get_Inter_State(inter), 0);
  EXPECT_EQ(static_cast<float>(inter.Get(PRIORITY)), 1.0f);
  EXPECT_NE(output.Text().find("Explicitly stopping Interactor <explicit_inter> but it is not "
                               "running\n"),
            std::string::npos);
  EXPECT_NE(output.Text().find("Explicitly Stopping <explicit_inter>\n"), std::string::npos);
}

struct Abort_Case {
  const char* name;
  // May hold a character, a string naming one, false or a list; the cases cover each of these.
  Qv_Value abort_when;
  const char* character;  // what the abort event carries; "" for the empty character
};

class Explicit_Abort_Test : public Explicit_Test,
                            public ::testing::WithParamInterface<Abort_Case> {};

// The abort goes through in each case; what differs is the character its event carries. A single
// character or a string that names one is passed on, while an unknown name, false or a list gives
// the empty character. The abort method gets no window.
TEST_P(Explicit_Abort_Test, AbortsWhateverAbortWhenHolds) {
  const Abort_Case& c = GetParam();
  inter.Set(ABORT_WHEN, c.abort_when);
  Start();
  Qv_Explicit_Abort(inter, true);
  EXPECT_EQ(abort_character, *c.character != 0 ? Qv_Input_Char(c.character) : Qv_Input_Char());
  EXPECT_FALSE(abort_window.Valid());
  EXPECT_EQ(Qv_Get_Inter_State(inter), 0);
  EXPECT_EQ(static_cast<float>(inter.Get(PRIORITY)), 1.0f);
}

// A list with more than one candidate: the abort picks neither key and sends the empty character.
Qv_Value Two_Keys() {
  Qv_Value_List list;
  list.Add(Qv_Input_Char("CONTROL_g").Pack_As_Value());
  list.Add(Qv_Input_Char("ESC").Pack_As_Value());
  return list;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Explicit_Abort_Test,
    ::testing::Values(Abort_Case{"Character", Qv_Input_Char("CONTROL_g").Pack_As_Value(),
                                 "CONTROL_g"},
                      Abort_Case{"String", Qv_Value("ESC"), "ESC"},
                      Abort_Case{"UnknownName", Qv_Value("NOT_A_KEY"), ""},
                      Abort_Case{"False", Qv_Value(false), ""}, Abort_Case{"List", Two_Keys(), ""}),
    quarvel_tests::Row_Name());

TEST_F(Explicit_Test, AbortingAWaitingInteractorCutsTheCommandChain) {
  // The start-do method aborts its own interactor: the command's start-do
  // does not run and the caller is told to stop.
  inter.Set(START_DO_METHOD, &abort_own_interactor_wrapper);
  const Qv_Object command(inter.Get(COMMAND));
  command.Set(START_DO_METHOD, &count_command_start_wrapper, create_or_set);
  Start();
  command_start_calls = 0;
  // False tells the caller to leave out the rest of its step, since the interactor it was working
  // for has been aborted.
  EXPECT_FALSE(Qv_Inter_Run_Do_Slot(inter, command, START_DO_METHOD, 0, 0, window,
                                    Qv_Default_Start_Char, Qv_No_Object, Qv_No_Location));
  EXPECT_EQ(command_start_calls, 0);
  // A waiting interactor is marked aborted as well.
  inter.Set(CONTINUOUS, false);
  Start();
  EXPECT_FALSE(Qv_Inter_Run_Do_Slot(inter, command, START_DO_METHOD, 0, 0, window,
                                    Qv_Default_Start_Char, Qv_No_Object, Qv_No_Location));
  EXPECT_EQ(command_start_calls, 0);
  // State 3 is the aborted mark. It is set although the interactor was not running, which is how
  // the chain can be cut in this case too.
  EXPECT_EQ(static_cast<int>(inter.Get(INTERNAL_CURRENT_STATE)), 3);
}

}  // namespace
