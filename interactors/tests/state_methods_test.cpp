// The generic state methods: the states they store, the priority raised by
// 100 while running and the move-event requests of the windows concerned,
// undone by stop and abort.
#include "interactors/core/state_methods.h"

#include <string>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/shapes/standard_shapes.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/window_inter_lists.h"
#include "interactors/tests/interactor_scene.h"
#include "interactors/tests/interactor_test_support.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

using interactor_scene::Settle;
using interactor_scene::Shown_Window;
using interactor_tests::Output_Capture;

// Two shown windows, with the interactor on a rectangle in the first, so that a request to the
// owner's window can be told from one to another window. The state methods are called directly,
// with no dispatch in between, so each test decides the order of calls itself.
class State_Methods : public ::testing::Test {
 protected:
  void SetUp() override {
    window = Shown_Window("main", 0, 0, 100, 100);
    other = Shown_Window("other", 200, 0, 100, 100);
    box = Qv_Rectangle.Create("box");
    window.Add_Part(box);
    inter = Qv_Interactor.Create("inter");
    box.Add_Part(inter);
    Settle();
  }
  void TearDown() override {
    window.Destroy();
    other.Destroy();
    // Catches whatever switching off the trace prints. Doing this in the teardown keeps a test
    // that fails half way from leaving the trace on for the next one.
    Output_Capture quiet;
    Qv_Stop_Tracing_Interactors();
    Settle();
  }

  void Call(const Qv_Inter_Internal_Method& method) { method(inter, box, window, event); }
  int State() const { return Qv_Quiet_Int(inter, INTERNAL_CURRENT_STATE); }
  float Priority() const { return static_cast<float>(inter.Get(PRIORITY)); }
  static int Move_Requests(const Qv_Object& w) {
    return Qv_Quiet_Int(w, INTERNAL_WINDOW_WANT_MOVE_CNT);
  }
  // Asks the drawonable itself, to show that a request got further than the count in the slot. The
  // window must have been shown first, because the drawonable is used without a check.
  static bool Moves_On(const Qv_Object& w) {
    bool enter_leave = false, moves = false, other_window = false;
    Qv_Drawonable_In(w, INTERNAL_DRAWONABLE)->Event_Interests(enter_leave, moves, other_window);
    return moves;
  }

  Qv_Object window, other, box, inter;
  Qv_Input_Event event;
};

TEST_F(State_Methods, ARunRaisesPriorityAndMovesUntilItStops) {
  Call(Qv_Inter_Start_Method);
  EXPECT_EQ(State(), Qv_INTER_RUNNING);
  EXPECT_EQ(inter.Get(PRIORITY).Type(), Qv_FLOAT_ID);
  // The default priority of 1 plus the 100 of a run, stored as a float.
  EXPECT_EQ(Priority(), 101.0f);
  EXPECT_EQ(Move_Requests(window), 1);
  EXPECT_TRUE(Moves_On(window));
  Settle();
  // The window's list holds the priority too, and it is compared after Settle has brought the list
  // up to date.
  EXPECT_EQ(Qv_Window_Inter_List(window)->First()->main, 101.0f);

  // A start that counted twice would give priority 201 and two move requests, which a single stop
  // could not take back.
  Call(Qv_Inter_Start_Method);  // already running: nothing more
  EXPECT_EQ(Priority(), 101.0f);
  EXPECT_EQ(Move_Requests(window), 1);

  Call(Qv_Inter_Outside_Method);
  EXPECT_EQ(State(), Qv_INTER_RUNNING_OUTSIDE);
  // The running method does not bring the interactor back inside; that takes the back inside
  // method.
  Call(Qv_Inter_Running_Method);
  EXPECT_EQ(State(), Qv_INTER_RUNNING_OUTSIDE);
  Call(Qv_Inter_Back_Inside_Method);
  EXPECT_EQ(State(), Qv_INTER_RUNNING);

  Call(Qv_Inter_Stop_Method);
  EXPECT_EQ(State(), Qv_INTER_WAITING);
  EXPECT_EQ(Priority(), 1.0f);
  EXPECT_EQ(Move_Requests(window), 0);
  EXPECT_FALSE(Moves_On(window));
  Settle();
  EXPECT_EQ(Qv_Window_Inter_List(window)->First()->main, 1.0f);

  // Lowering the priority a second time would leave it at -99.
  Call(Qv_Inter_Stop_Method);  // not running: nothing
  EXPECT_EQ(Priority(), 1.0f);
}

TEST_F(State_Methods, AnAbortOfARunningInteractorUndoesTheRun) {
  Call(Qv_Inter_Start_Method);
  Call(Qv_Inter_Outside_Method);
  Call(Qv_Inter_Abort_Method);
  // An abort stores a state of its own, which Qv_Get_Inter_State reads as waiting, so code that
  // asks through that function does not meet the aborted state.
  EXPECT_EQ(State(), Qv_INTER_ABORTED);
  EXPECT_EQ(Priority(), 1.0f);
  EXPECT_EQ(Move_Requests(window), 0);
  EXPECT_EQ(Qv_Get_Inter_State(inter), Qv_INTER_WAITING);

  Call(Qv_Inter_Abort_Method);  // waiting: nothing
  EXPECT_EQ(State(), Qv_INTER_WAITING);
  EXPECT_EQ(Priority(), 1.0f);
}

TEST_F(State_Methods, AOneStepInteractorNeverRuns) {
  inter.Set(CONTINUOUS, false);
  // With CONTINUOUS false the start leaves state, priority and move requests as they were, so
  // there is nothing for a later stop to undo.
  Call(Qv_Inter_Start_Method);
  EXPECT_EQ(State(), Qv_INTER_WAITING);
  EXPECT_EQ(Priority(), 1.0f);
  EXPECT_EQ(Move_Requests(window), 0);
}

int outside_stop_aborts = 0;
Qv_Object abort_object_seen;
// Takes the place of the interactor's abort method and notes the object it was given. It leaves
// the state alone, so a state that stays running shows that outside stop does no aborting of its
// own.
void counting_abort(Qv_Object, Qv_Object object, Qv_Object, const Qv_Input_Event&) {
  ++outside_stop_aborts;
  abort_object_seen = object;
}
Qv_Registered_Method<Qv_Inter_Internal_Method_Type> counting_abort_wrapper(counting_abort,
                                                                           "counting_abort");

TEST_F(State_Methods, AStopOutsideCallsTheInteractorsOwnAbortMethod) {
  inter.Set(INTERNAL_INTER_ABORT_METHOD, &counting_abort_wrapper);
  Call(Qv_Inter_Start_Method);
  // The invalid object has to arrive at the replacement as it was passed in.
  Qv_Inter_Outside_Stop_Method(inter, Qv_Object(), window, event);
  EXPECT_EQ(outside_stop_aborts, 1);
  EXPECT_FALSE(abort_object_seen.Valid());
  EXPECT_EQ(State(), Qv_INTER_RUNNING);  // the replacement did not abort
  abort_object_seen = Qv_Object();
}

TEST_F(State_Methods, ShiftingAnyPriorityStoresAFloat) {
  inter.Set(PRIORITY, 7);
  // The flags say whether the interactor was running and whether it will be. From false to true
  // adds 100 and gives 107, from true to true changes nothing, and from true to false gives 7
  // again, now as a float.
  Qv_Inter_Shift_Priority(inter, false, true);
  EXPECT_EQ(Priority(), 107.0f);
  Qv_Inter_Shift_Priority(inter, true, true);
  EXPECT_EQ(Priority(), 107.0f);
  Qv_Inter_Shift_Priority(inter, true, false);
  EXPECT_EQ(Priority(), 7.0f);
  EXPECT_EQ(inter.Get(PRIORITY).Type(), Qv_FLOAT_ID);
}

TEST_F(State_Methods, MultiWindowInteractorsAskEveryShownWindowForMoves) {
  Qv_Object hidden = Qv_Window.Create("hidden");
  hidden.Set(VISIBLE, false);
  Qv_Screen.Add_Part(hidden);
  Qv_Object loose = Qv_Window.Create("loose");  // on no screen
  inter.Set(ALL_WINDOWS, true);
  Qv_Inter_Want_Moves(inter, true);
  // Requests are counted for each window, so this one holds two and turning them off has to take
  // back both. The hidden window and the one on no screen are passed over.
  EXPECT_EQ(Move_Requests(window), 2);  // as the owner's window and as a shown window
  EXPECT_EQ(Move_Requests(other), 1);
  EXPECT_EQ(Move_Requests(hidden), 0);
  EXPECT_EQ(Move_Requests(loose), 0);
  Qv_Inter_Want_Moves(inter, false);
  EXPECT_EQ(Move_Requests(window), 0);
  EXPECT_EQ(Move_Requests(other), 0);
  EXPECT_FALSE(Moves_On(other));
  hidden.Destroy();
  loose.Destroy();
}

TEST_F(State_Methods, ListedOwnersAskTheirOwnWindowsForMoves) {
  Qv_Object target = Qv_Rectangle.Create("target");
  other.Add_Part(target);
  Qv_Value_List owners;
  owners.Add(static_cast<Qv_Value>(box));
  owners.Add(static_cast<Qv_Value>(target));
  inter.Set(MULTI_OWNERS, static_cast<Qv_Value>(owners));
  Qv_Inter_Want_Moves(inter, true);
  // The box is both the owner and an entry in the list, yet its window gets one request and not
  // two.
  EXPECT_EQ(Move_Requests(window), 1);
  EXPECT_EQ(Move_Requests(other), 1);
  EXPECT_TRUE(Moves_On(other));
  Qv_Inter_Want_Moves(inter, false);
  EXPECT_EQ(Move_Requests(other), 0);
}

TEST_F(State_Methods, AnInteractorWithoutOwnerAsksNoWindow) {
  Qv_Object loose = Qv_Interactor.Create("loose");
  loose.Set(ALL_WINDOWS, true);
  // ALL_WINDOWS is not enough by itself: without an owner neither shown window is asked.
  Qv_Inter_Want_Moves(loose, true);
  EXPECT_EQ(Move_Requests(window), 0);
  EXPECT_EQ(Move_Requests(other), 0);
  loose.Destroy();
}

TEST_F(State_Methods, TracedMethodsNameTheirStep) {
  Output_Capture output;
  Qv_Trace_One_Interactor(inter);
  // Drops whatever switching on the trace printed, so the text below starts with the first call.
  output.Clear();
  Call(Qv_Inter_Start_Method);
  Call(Qv_Inter_Running_Method);
  Call(Qv_Inter_Outside_Method);
  Call(Qv_Inter_Back_Inside_Method);
  Call(Qv_Inter_Stop_Method);
  Call(Qv_Inter_Stop_Method);
  Call(Qv_Inter_Abort_Method);
  Call(Qv_Inter_Outside_Stop_Method);
  // The eight lines do not match the eight calls one by one. The second stop finds nothing running
  // and prints nothing, abort prints its line even when waiting, and outside stop prints two
  // lines, its own and that of the abort it calls.
  EXPECT_EQ(output.Text(),
            "Interactor starting over <box>\n"
            "Interactor running over <box>\n"
            "Interactor outside\n"
            "Interactor back inside over <box>\n"
            "Interactor stop over <box>\n"
            "Interactor aborting\n"
            "Interactor outside STOP\n"
            "Interactor aborting\n");
}

}  // namespace
